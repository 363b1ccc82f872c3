/*
 * Turns the type names that typeid gives into readable ones for the singleton's log messages,
 * either in full or without the namespace.
 */
#include "ui/singleton_component.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace tilvora::detail {

std::string DemangledTypeName(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string ShortTypeName(const std::string& fullName) {
    // Template arguments may hold "::" too; cut only before the first '<'.
    const std::size_t end = fullName.find('<');
    // In "a::Box<b::Item>" the search runs backwards from the '<' at 6, finds the "::" at 1 and
    // leaves "Box<b::Item>".
    const std::size_t cut = fullName.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? fullName : fullName.substr(cut + 2);
}

}  // namespace tilvora::detail
