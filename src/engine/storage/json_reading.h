// Reads a JSON text that comes from outside the program into the library's values, within the bounds of
// json_bounds.h, in time that grows with the text alone. The library's own reader looks for each new member among the
// members before it, so that one object of many members costs the square of their number; this one gathers an
// object's members and looks for repeated names once, after sorting them.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/json_bounds.h"

namespace engine {

/// Members named more than once in their object, each once, as a path of members and positions ("/root/test").
using RepeatedMembers = std::vector<std::string>;

namespace json_reading {

template <class Json>
class Builder {
public:
    using String = typename Json::string_t;

    explicit Builder(RepeatedMembers* repeated) : repeated_(repeated) {}

    Json take() { return std::move(root_); }

    bool null() { return put(Json(nullptr)); }
    bool boolean(bool value) { return put(Json(value)); }
    bool number_integer(typename Json::number_integer_t value) { return put(Json(value)); }
    bool number_unsigned(typename Json::number_unsigned_t value) { return put(Json(value)); }
    template <class Text>
    bool number_float(typename Json::number_float_t value, const Text&) {
        return put(Json(value));
    }
    bool string(String& value) { return put(Json(std::move(value))); }
    bool binary(typename Json::binary_t& value) { return put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) {
        open_.push_back({Json(Json::value_t::object), {}, {}, true});
        return true;
    }
    bool key(String& name) {
        open_.back().key = std::move(name);
        return true;
    }
    bool end_object() {
        Json object = build_object();
        open_.pop_back();
        return put(std::move(object));
    }
    bool start_array(std::size_t) {
        open_.push_back({Json(Json::value_t::array), {}, {}, false});
        return true;
    }
    bool end_array() {
        Json array = std::move(open_.back().value);
        open_.pop_back();
        return put(std::move(array));
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& failure) {
        throw failure;
    }

private:
    struct Open {
        Json value;  // a list's items go straight in
        std::vector<std::pair<String, Json>> members;
        String key;  // of the member being read
        bool is_object;
    };

    bool put(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Open& parent = open_.back(); parent.is_object) {
            parent.members.emplace_back(std::move(parent.key), std::move(value));
        } else {
            parent.value.push_back(std::move(value));
        }
        return true;
    }

    // A name given again keeps the place of its first member and the value of its last, as the library's reader did.
    Json build_object() {
        std::vector<std::pair<String, Json>>& members = open_.back().members;
        std::vector<bool> dropped(members.size());
        if (members.size() > 1) {
            std::vector<std::size_t> order(members.size());
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t a, std::size_t b) { return members[a].first < members[b].first; });
            for (std::size_t run = 0; run < order.size();) {
                std::size_t end = run + 1;
                while (end < order.size() && members[order[end]].first == members[order[run]].first) ++end;
                if (end - run > 1) {
                    report(members[order[run]].first);
                    members[order[run]].second = std::move(members[order[end - 1]].second);
                    for (std::size_t later = run + 1; later < end; ++later) dropped[order[later]] = true;
                }
                run = end;
            }
        }
        Json object = std::move(open_.back().value);
        auto& target = object.template get_ref<typename Json::object_t&>();
        if constexpr (requires { typename Json::object_t::Container; }) {
            // Kept in the order of the text: members go on at the end, where the map's own insert would first look
            // through all that are there.
            auto& items = static_cast<typename Json::object_t::Container&>(target);
            items.reserve(members.size());
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (!dropped[i]) items.emplace_back(std::move(members[i].first), std::move(members[i].second));
            }
        } else {
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (!dropped[i]) target.emplace(std::move(members[i].first), std::move(members[i].second));
            }
        }
        return object;
    }

    void report(const String& name) {
        std::string place;
        for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
            const Open& outer = open_[i];
            place += outer.is_object ? fmt::format("/{}", std::string_view(outer.key.data(), outer.key.size()))
                                     : fmt::format("/{}", outer.value.size());
        }
        place += fmt::format("/{}", std::string_view(name.data(), name.size()));
        if (!repeated_) throw std::runtime_error(fmt::format("{} is named more than once", place));
        repeated_->push_back(std::move(place));
    }

    std::vector<Open> open_;
    Json root_;
    RepeatedMembers* repeated_;
};

}  // namespace json_reading

/// The value of `text`, which `check_json_bounds` must pass. A member named more than once is added to `repeated`, or
/// refused when that is null. Throws std::runtime_error beyond the bounds, and the library's exceptions when the text
/// is malformed.
template <class Json>
Json parse_json(std::string_view text, RepeatedMembers* repeated = nullptr, const JsonBounds& bounds = {}) {
    check_json_bounds(text, bounds);
    json_reading::Builder<Json> builder(repeated);
    Json::sax_parse(text, &builder);
    return builder.take();
}

}  // namespace engine
