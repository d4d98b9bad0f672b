/*
 * Parses a dialogue file, replaces the shorthand in its nodes with the full content, and returns
 * it as JSON again. Each node first takes in its template and then has its options merged with the
 * buttons they name. A name that is not found leaves its node or option as it was, with a warning
 * for templates only.
 */
#include "narrative/ButtonExpander.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

namespace dungeon {

using Json = nlohmann::ordered_json;

namespace {

// The object that a name stands for in a table of templates or buttons, or none.
const Json* Lookup(const Json& table, const Json& name) {
    // On a table that is not an object, such as a missing "buttons", find gives end() and so
    // nothing is found.
    const auto found = name.is_string() ? table.find(name.get<std::string>()) : table.end();
    return found != table.end() && found->is_object() ? &*found : nullptr;
}

void ApplyTemplate(Json& node, const Json& templates) {
    if (!node.contains("use"))
        return;
    const Json& name = node.at("use");
    const Json* pattern = Lookup(templates, name);
    if (!pattern) {
        engine::Log::Warning("[Expander] 找不到模板: {}", name.is_string() ? name.get<std::string>() : name.dump());
        return;
    }

    // Filled in before the erasing below, which removes the params it reads.
    const Json filled = ButtonExpander::SubstituteParams(*pattern, node.value("params", Json()));
    node.erase("use");
    node.erase("params");
    // Keys that the node has itself win over those of the template.
    for (const auto& [key, value] : filled.items())
        if (!node.contains(key))
            node[key] = value;
}

void ApplyButtons(Json& node, const Json& buttons) {
    if (!node.contains("options") || !node.at("options").is_array())
        return;
    for (Json& option : node.at("options")) {
        const Json* button = option.contains("$ref") ? Lookup(buttons, option.at("$ref")) : nullptr;
        if (!button)
            continue;
        option.erase("$ref");
        Json merged = *button;
        // The option's own keys win: {"$ref": "leave", "text": "Go"} keeps its text and takes the
        // rest from the button.
        merged.update(option);
        option = std::move(merged);
    }
}

} // namespace

std::string ButtonExpander::Expand(const std::string& text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& error) {
        engine::Log::Error("[Expander] 解析失败: {}", error.what());
        return text;
    }
    if (!root.is_object())
        return text;

    // Copied out first, because the two tables are then removed from the result.
    const Json templates = root.value("templates", Json());
    const Json buttons = root.value("buttons", Json());
    root.erase("templates");
    root.erase("buttons");
    if (root.contains("nodes") && root.at("nodes").is_array()) {
        for (Json& node : root.at("nodes")) {
            // Templates come first, so that their options may refer to buttons.
            if (templates.is_object())
                ApplyTemplate(node, templates);
            ApplyButtons(node, buttons);
        }
    }
    return root.dump();
}

Json ButtonExpander::SubstituteParams(const Json& value, const Json& params) {
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        // The "$" is part of the key in params. The replacement may be any JSON value and is not
        // searched for further placeholders.
        return name.starts_with('$') && params.contains(name) ? params.at(name) : value;
    }
    Json copy = value;
    if (copy.is_structured())
        for (Json& child : copy)
            child = SubstituteParams(child, params);
    return copy;
}

} // namespace dungeon
