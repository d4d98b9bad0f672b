#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The name of a class without its namespaces: ClassName(typeid(panel)) is "ShopPanel".
const std::string& ClassName(const std::type_info& type);

template <class T>
const std::string& ClassName() {
    static const std::string& name = ClassName(typeid(T));
    return name;
}

} // namespace engine
