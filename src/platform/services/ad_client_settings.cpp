/*
 * Turns two kinds of outside text into advert settings: a JSON object of client settings, and a
 * comma-separated option that is laid over them. Both go through the same small parsers, which
 * return nullopt for text they reject, and both apply the same limits to the values they share.
 * They differ on bad input: FromJson logs a warning and carries on with the next member, while
 * Parse gives up at the first bad item and returns no option. A parsed option changes nothing
 * until ApplyTo copies its set fields onto a settings object.
 */
#include "platform/services/ad_client_settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/text.h"

namespace tilvora {
namespace {

// Changes ASCII letters only, whatever the locale, so the bytes of other UTF-8 characters pass
// through unaltered.
std::string ToLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::optional<double> ParseDouble(std::string_view text) { return ParseWholeDouble(Trim(text)); }

std::optional<long long> ParseWhole(std::string_view text) { return ParseWholeInteger(Trim(text)); }

// Case and surrounding blanks don't matter: " Yes " gives true. Other words give nullopt, which
// callers must keep apart from false.
std::optional<bool> ParseSwitch(std::string_view text) {
    std::string s = ToLower(Trim(text));
    if (s == "on" || s == "true" || s == "1" || s == "yes") return true;
    if (s == "off" || s == "false" || s == "0" || s == "no") return false;
    return std::nullopt;
}

// Both ends count as valid. NaN fails the comparisons, so it is rejected too.
bool IsShare(double v) { return v >= 0.0 && v <= 1.0; }

// A member's value as text: a string as it stands, anything else as JSON writes it
// (so a number reads as its digits and a quoted "0.5" as well as 0.5).
std::string TextOf(const nlohmann::ordered_json& value) {
    // Calling dump() on a string would keep its quotation marks, and a quoted number would then
    // reach the number parser with them.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

// `s` is a by-value copy that serves as both the defaults and the result, so a member that is
// skipped simply leaves its field as the caller passed it.
AdClientSettings AdClientSettings::FromJson(const nlohmann::ordered_json& object, AdClientSettings s) {
    if (!object.is_object()) {
        log::Warning("AdClient", "The client settings are not an object; the defaults stay.");
        return s;
    }
    auto warn = [](const std::string& key, const std::string& text, const char* want) {
        log::Warning("AdClient", "Setting \"{}\" is \"{}\", expected {}; the default stays.", key, text, want);
    };
    for (const auto& [key, value] : object.items()) {
        const std::string text = TextOf(value);
        if (key == "online" || key == "serviceThread") {
            auto v = ParseSwitch(text);
            if (!v) { warn(key, text, "true or false"); continue; }
            (key == "online" ? s.online : s.serviceThread) = *v;
        } else if (key == "fillRate" || key == "openFailRate") {
            auto v = ParseDouble(text);
            if (!v || !IsShare(*v)) { warn(key, text, "a number from 0 to 1"); continue; }
            (key == "fillRate" ? s.fillRate : s.openFailRate) = *v;
        } else if (key == "latencyMs") {
            auto v = ParseWhole(text);
            // The upper limit is one hour, and it also keeps the narrowing to int below within
            // range.
            if (!v || *v < 0 || *v > 3600000) { warn(key, text, "milliseconds from 0 to 3600000"); continue; }
            s.latencyMs = static_cast<int>(*v);
        } else if (key == "rewardSeconds" || key == "rewardAmount") {
            auto v = ParseDouble(text);
            if (!v || *v < 0 || *v > 3600) { warn(key, text, "a number from 0 to 3600"); continue; }
            (key == "rewardSeconds" ? s.rewardSeconds : s.rewardAmount) = *v;
        } else if (key == "rewardType" || key == "currencyCode") {
            // Tests the JSON type as well, because TextOf would turn a bare 5 into the text "5"
            // and let it pass as a name.
            if (!value.is_string() || text.empty()) { warn(key, text, "a text"); continue; }
            (key == "rewardType" ? s.rewardType : s.currencyCode) = text;
        } else if (key == "paidValueMicros") {
            auto v = ParseWhole(text);
            if (!v || *v < 0) { warn(key, text, "a whole number of 0 or more"); continue; }
            s.paidValueMicros = *v;
        } else if (key == "seed") {
            auto v = ParseWhole(text);
            // The upper limit is the largest 32-bit unsigned value, so the cast keeps the seed
            // exact.
            if (!v || *v < 0 || *v > 4294967295LL) { warn(key, text, "a whole number from 0 to 4294967295"); continue; }
            s.seed = static_cast<std::uint32_t>(*v);
        } else {
            log::Warning("AdClient", "Unknown setting \"{}\" is ignored.", key);
        }
    }
    return s;
}

std::optional<AdsOption> AdsOption::Parse(std::string_view text, std::string* error) {
    // Fills `error` only when the caller gave one; a successful parse leaves it untouched.
    auto fail = [error](const std::string& message) -> std::optional<AdsOption> {
        if (error) *error = message;
        return std::nullopt;
    };
    AdsOption o;
    const std::string all = Trim(std::string(text));
    if (all.empty()) return fail("expected off, on, or items such as fill=0.5,latency=300");
    // Items apply from left to right and later ones win: "off,network=on" first sets all three
    // switches to false, then turns only `online` back to true.
    for (const std::string& raw : Split(all, ',')) {
        const std::string item = Trim(raw);
        const auto eq = item.find('=');
        if (eq == std::string::npos) {
            auto v = ParseSwitch(item);
            // ParseSwitch also takes "1" or "yes", but a bare item must be exactly "on" or "off"
            // in lower case. After an equals sign the wider set is allowed, as in "banners=yes".
            if (!v || (item != "on" && item != "off"))
                return fail(fmt::format("unknown item \"{}\" (expected off, on, or name=value)", item));
            o.banners = o.interstitials = o.online = *v;
            continue;
        }
        const std::string name = ToLower(Trim(item.substr(0, eq)));
        const std::string value = Trim(item.substr(eq + 1));
        if (name == "fill" || name == "openfail") {
            auto v = ParseDouble(value);
            if (!v || !IsShare(*v)) return fail(fmt::format("{} must be a number from 0 to 1, not \"{}\"", name, value));
            (name == "fill" ? o.fillRate : o.openFailRate) = *v;
        } else if (name == "latency") {
            auto v = ParseWhole(value);
            if (!v || *v < 0 || *v > 3600000)
                return fail(fmt::format("latency must be milliseconds from 0 to 3600000, not \"{}\"", value));
            o.latencyMs = static_cast<int>(*v);
        } else if (name == "reward") {
            auto v = ParseDouble(value);
            if (!v || *v < 0 || *v > 3600) return fail(fmt::format("reward must be seconds from 0 to 3600, not \"{}\"", value));
            o.rewardSeconds = *v;
        } else if (name == "seed") {
            auto v = ParseWhole(value);
            if (!v || *v < 0 || *v > 4294967295LL)
                return fail(fmt::format("seed must be a whole number from 0 to 4294967295, not \"{}\"", value));
            o.seed = static_cast<std::uint32_t>(*v);
        } else if (name == "banners" || name == "interstitials" || name == "network") {
            auto v = ParseSwitch(value);
            if (!v) return fail(fmt::format("{} must be on or off, not \"{}\"", name, value));
            (name == "banners" ? o.banners : name == "interstitials" ? o.interstitials : o.online) = *v;
        } else {
            // An unknown name rejects the whole option, so a misspelt item can't go unnoticed
            // while the others take effect.
            return fail(fmt::format("unknown setting \"{}\" (expected fill, latency, openfail, reward, seed, "
                                    "banners, interstitials or network)",
                                    name));
        }
    }
    return o;
}

std::string AdsOption::Check(const std::string& text) {
    // Relies on each failure in Parse setting a non-empty message, since an empty result means the
    // text is valid.
    std::string error;
    return Parse(text, &error) ? std::string() : error;
}

// Unset fields leave the settings alone: "latency=0" sets the latency to 0 and keeps the existing
// fill rate. `banners` and `interstitials` have no counterpart in AdClientSettings, so the caller
// has to read them from the option itself.
void AdsOption::ApplyTo(AdClientSettings& s) const {
    if (online) s.online = *online;
    if (fillRate) s.fillRate = *fillRate;
    if (latencyMs) s.latencyMs = *latencyMs;
    if (openFailRate) s.openFailRate = *openFailRate;
    if (rewardSeconds) s.rewardSeconds = *rewardSeconds;
    if (seed) s.seed = *seed;
}

}  // namespace tilvora
