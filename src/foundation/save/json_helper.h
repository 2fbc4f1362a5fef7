// Arrays of records as JSON text of the form {"Items": [...]}, for tools. The caller gives its records to_json and
// from_json.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json_reading.h"

namespace Json_Helper {

template <class T>
struct Wrapper {
    std::vector<T> Items;

    template <class Json>
    friend void to_json(Json& json, const Wrapper& wrapper) {
        json["Items"] = wrapper.Items;
    }

    template <class Json>
    friend void from_json(const Json& json, Wrapper& wrapper) {
        json.at("Items").get_to(wrapper.Items);
    }
};

template <class T, class Json = nlohmann::json>
std::vector<T> FromJson(std::string_view json) {
    return engine::parse_json<Json>(json).template get<Wrapper<T>>().Items;
}

template <class T, class Json = nlohmann::json>
std::string ToJson(const std::vector<T>& items) {
    return Json(Wrapper<T>{items}).dump();
}

}  // namespace Json_Helper
