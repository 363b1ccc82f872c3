#pragma once
// Position, rotation and scale of an object in 3D; world = parent world x local.
// The UI's world space is screen pixels, origin at the bottom left, y up.
//
//   t->SetLocalPosition({10, 20, 0});
//   t->SetPosition(other->transform()->position());     // world
//   t->SetLocalEulerAngles({0, 0, 45});                 // degrees
//   glm::vec3 w = t->TransformPoint({0, 0, 0});
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// Every GameObject has exactly one Transform (its first component); the hierarchy itself
// lives on GameObject, the helpers here forward to it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/game_object.h"

namespace tilvora {

class Transform : public Component {
    TILVORA_COMPONENT(Transform)

public:
    virtual glm::vec3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q) { localRotation_ = q; }
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) { localScale_ = s; }
    glm::vec3 localEulerAngles() const;  // degrees
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;  // world scale, ignoring skew

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;  // rotation only

    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;

protected:
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace tilvora
