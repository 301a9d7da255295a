#pragma once
// The offline atlas: towns of 5,000 people or more and every capital and
// state seat of the world (GeoNames, CC BY 4.0), searched by name as one
// types.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.hpp"

namespace atlas {

// How a place matched the typed name, best first.
enum class MatchKind : std::uint8_t {
    WholeName,           // the name itself, "Portland"
    WholeOtherName,      // an alternate or old name, "Bombay" for Mumbai
    NameStart,           // the start of the name, "Portl"
    OtherNameStart,      // the start of an alternate name, "Bomb"
    WordStart,           // the start of a later word of the name, "Paulo"
    OtherNameWordStart,  // the start of a later word of an alternate name
};

struct Place {
    std::string Name;         // as GeoNames writes it, "São Paulo"
    std::string Admin;        // state or province, "São Paulo"; empty when unknown
    std::string CountryCode;  // ISO 3166-1, "BR"
    std::string Country;      // "Brazil"
    std::string ZoneId;       // IANA time zone, "America/Sao_Paulo"
    double Latitude = 0;      // degrees, North positive
    double Longitude = 0;     // degrees, East positive
    std::int64_t Population = 0;
    MatchKind Match = MatchKind::WholeName;
    std::string MatchedName;  // the alternate name that matched; empty for the name itself

    // "São Paulo, São Paulo, Brazil"; a missing state is left out.
    std::string Title() const;
};

class Atlas {
public:
    // Reads a list written by scripts/make-atlas.mjs (zlib-compressed), or
    // says why the data is damaged.
    static engine::Result<Atlas> FromCompressed(std::span<const unsigned char> data);
    // The list built into the program.
    static engine::Result<Atlas> BuiltIn();

    // The places a typed text names, best first, at most `limit`:
    // the whole name, then the start of a name, then the start of a later
    // word; alternate and old names count too but weigh a tenth of the
    // population; within each, the larger place first. Accents, case and
    // punctuation do not matter. Texts after commas narrow the search to a
    // country (code or name) or state (name or code): "Varanasi, IN",
    // "Portland, Oregon", "Portland, OR, US".
    std::vector<Place> Search(std::string_view query, std::size_t limit) const;

    std::size_t PlaceCount() const noexcept { return places_.size(); }
    std::size_t PlaceCountIn(std::string_view countryCode) const noexcept;

private:
    static std::optional<Atlas> Parse(std::span<const unsigned char> data, std::string& error);
    struct Row {
        std::uint32_t Name;   // into names_
        std::uint32_t Admin;  // into admins_, or NoAdmin
        std::uint16_t Country, Zone;
        double Latitude, Longitude;
        std::int64_t Population;
    };
    struct Key {
        std::uint32_t Offset;  // into keyText_
        std::uint16_t Length;
        std::uint16_t NameIndex;  // 0 the place's name, 1.. its alternate names
        std::uint32_t Place;
        bool LaterWord;
    };
    struct Region {
        std::string Code, Name, FoldedCode, FoldedName;
    };
    static constexpr std::uint32_t NoAdmin = 0xFFFFFFFF;

    bool NarrowedBy(const Row& row, std::string_view qualifier) const;
    Place MakePlace(std::uint32_t row, MatchKind match, std::string_view matchedName) const;
    std::string_view KeyText(const Key& k) const { return std::string_view(keyText_).substr(k.Offset, k.Length); }

    std::vector<Row> places_;
    std::vector<std::string> names_;  // name, then alternate names, of each place, '\t' between
    std::vector<Region> countries_, admins_;
    std::vector<std::string> zones_;
    std::string keyText_;
    std::vector<Key> keys_;  // sorted by their text
};

}  // namespace atlas
