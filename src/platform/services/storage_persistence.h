#pragma once
// What the game asks of the device to keep its data folder: once the player has made
// progress worth keeping, the device is asked not to clear the storage under pressure.
// Only a browser may clear it (the SDL backend asks navigator.storage.persist() there);
// a desktop or a phone keeps an application's files anyway and does nothing. Headless
// runs count the requests.
//
//   storage.RequestPersistence();   // after the first completed level; asking again is harmless
// (The example is compiled by tests/platform/header_examples_test.cpp.)
namespace tilvora {

class StoragePersistence {
public:
    virtual ~StoragePersistence() = default;
    // Asks once per run at most; the answer comes later and changes nothing in the game.
    virtual void RequestPersistence() = 0;
};

class RecordingStoragePersistence final : public StoragePersistence {
public:
    void RequestPersistence() override { ++requests_; }
    int Requests() const { return requests_; }

private:
    int requests_ = 0;
};

}  // namespace tilvora
