/*
 * Builds a searchable place list from zlib-compressed, tab-separated text and answers name
 * searches against it. Parse inflates the data, checks the header, reads country (C), state (A),
 * zone (Z) and place (P) lines into index tables, then builds one key for each folded name and for
 * each later word of it, sorted by text. Search finds the keys that start with the folded query by
 * binary search, keeps each place's best match and drops the places that the comma-separated
 * qualifiers rule out. It then ranks the rest by match tier and weighted population before turning
 * them into Place values. Search relies on Parse having sorted keys_.
 */
#include "atlas/Atlas.hpp"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "atlas/Fold.hpp"
#include "atlas/PlacesData.hpp"

namespace atlas {
namespace {

// The header begins with '#', so once the starts_with check passes, Parse skips that line as a
// comment.
constexpr std::string_view Magic = "#sadesati-atlas\t1\t";
// Alternate names weigh a tenth of the population, so that a small town
// called Madras still comes after Chennai, and a town's old name does not
// put it before a larger town of that name.
constexpr double OtherNameWeight = 0.1;

// Starts with an output buffer three times the input and doubles it whenever it fills; when
// inflate stops with Z_BUF_ERROR while input remains, the output was full, so the loop goes on.
std::optional<std::string> Inflate(std::span<const unsigned char> data, std::string& error) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        error = "zlib could not start";
        return std::nullopt;
    }
    std::string out;
    out.resize(data.size() * 3);
    z.next_in = const_cast<unsigned char*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    int status = Z_OK;
    while (status == Z_OK) {
        if (z.total_out == out.size()) out.resize(out.size() * 2);
        z.next_out = reinterpret_cast<unsigned char*>(out.data() + z.total_out);
        z.avail_out = static_cast<uInt>(out.size() - z.total_out);
        status = inflate(&z, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR && z.avail_in > 0) status = Z_OK;  // the output was full
    }
    out.resize(z.total_out);
    inflateEnd(&z);
    // Anything but a complete stream is reported as damaged, such as a truncated one that stops
    // with Z_BUF_ERROR and no input left.
    if (status != Z_STREAM_END) {
        error = "the compressed place list is damaged";
        return std::nullopt;
    }
    return out;
}

// Always returns at least one field: an empty line gives one empty field, and "a,,b" gives "a",
// "", "b"; the views point into `line`, which must outlive them.
std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

template <typename T>
bool Number(std::string_view text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::string Place::Title() const {
    std::string title = Name;
    // The state is left out when empty or equal to the name, and the country code stands in for a
    // missing country name: a place and state both named X in country Y give "X, Y".
    if (!Admin.empty() && Admin != Name) title += ", " + Admin;
    title += ", " + (Country.empty() ? CountryCode : Country);
    return title;
}

engine::Result<Atlas> Atlas::BuiltIn() { return FromCompressed(BuiltInPlacesData()); }

engine::Result<Atlas> Atlas::FromCompressed(std::span<const unsigned char> data) {
    std::string error;
    auto parsed = Parse(data, error);
    if (!parsed) return engine::Failure{error};
    return std::move(*parsed);
}

std::optional<Atlas> Atlas::Parse(std::span<const unsigned char> data, std::string& error) {
    const auto text = Inflate(data, error);
    if (!text) return std::nullopt;
    if (!std::string_view(*text).starts_with(Magic)) {
        error = "not a place list of this program";
        return std::nullopt;
    }
    Atlas a;
    std::map<std::string, std::uint16_t, std::less<>> countryIndex;
    std::map<std::string, std::uint32_t, std::less<>> adminIndex;
    std::size_t lineNumber = 0;
    // lineNumber counts from 1 and includes skipped comment and blank lines, so it points at the
    // line in the inflated text.
    const auto bad = [&](const char* what) {
        error = "line " + std::to_string(lineNumber) + " of the place list: " + what;
        return std::nullopt;
    };
    std::string_view rest(*text);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        const auto f = Split(line, '\t');
        const std::string_view tag = f[0];
        // Layouts: C has code and name; A has a "country.state" code and name; Z has a zone id; P
        // has name, latitude, longitude, country code, state code, population, zone index and
        // ';'-separated alternate names. A tag with the wrong field count falls to the
        // unknown-kind error.
        if (tag == "C" && f.size() == 3) {
            // Countries and zones must come before the places that name them, because the index
            // maps fill as lines are read; a repeated country code keeps its first index in
            // countryIndex.
            countryIndex.emplace(std::string(f[1]), static_cast<std::uint16_t>(a.countries_.size()));
            a.countries_.push_back({std::string(f[1]), std::string(f[2]), FoldName(f[1]), FoldName(f[2])});
        } else if (tag == "A" && f.size() == 3) {
            const std::size_t dot = f[1].find('.');
            if (dot == std::string_view::npos) return bad("a state code without its country");
            adminIndex.emplace(std::string(f[1]), static_cast<std::uint32_t>(a.admins_.size()));
            const std::string_view code = f[1].substr(dot + 1);
            // Only the part after the dot is kept as the state's code, so "US.OR" is stored as
            // "OR", while adminIndex keeps the full key for the place lookup below.
            a.admins_.push_back({std::string(code), std::string(f[2]), FoldName(code), FoldName(f[2])});
        } else if (tag == "Z" && f.size() == 2) {
            a.zones_.emplace_back(f[1]);
        } else if (tag == "P" && f.size() == 9) {
            Row row{};
            if (!Number(f[2], row.Latitude) || !Number(f[3], row.Longitude) || !Number(f[6], row.Population))
                return bad("a number is malformed");
            std::uint32_t zone = 0;
            if (!Number(f[7], zone) || zone >= a.zones_.size()) return bad("an unknown time zone");
            row.Zone = static_cast<std::uint16_t>(zone);
            const auto country = countryIndex.find(f[4]);
            if (country == countryIndex.end()) return bad("an unknown country");
            row.Country = country->second;
            std::string adminKey(f[4]);
            adminKey += '.';
            adminKey += f[5];
            const auto admin = adminIndex.find(adminKey);
            // An unknown state is not an error: the place is simply given no state (NoAdmin).
            row.Admin = admin == adminIndex.end() ? NoAdmin : admin->second;
            // Places and names are pushed together, so names_[p] belongs to places_[p] and
            // row.Name equals the place index.
            row.Name = static_cast<std::uint32_t>(a.names_.size());
            std::string names(f[1]);
            if (!f[8].empty()) {
                for (const auto other : Split(f[8], ';')) {
                    names += '\t';
                    names += other;
                }
            }
            a.names_.push_back(std::move(names));
            a.places_.push_back(row);
        } else {
            return bad("a line of an unknown kind");
        }
    }
    if (a.places_.empty()) {
        error = "the place list holds no place";
        return std::nullopt;
    }

    // One key for each name and for each later word of it.
    for (std::uint32_t p = 0; p < a.places_.size(); ++p) {
        // nameIndex counts every name in names_ order, including those that fold to nothing and
        // get no key, so it stays the position Search uses to cut the matched alternate name out
        // again.
        std::uint16_t nameIndex = 0;
        for (const auto name : Split(a.names_[p], '\t')) {
            const std::string folded = FoldName(name);
            if (!folded.empty() && folded.size() < 0xFFFF) {
                const auto offset = static_cast<std::uint32_t>(a.keyText_.size());
                a.keyText_ += folded;
                const auto length = static_cast<std::uint16_t>(folded.size());
                a.keys_.push_back({offset, length, nameIndex, p, false});
                // Each character after a space starts a later-word key sharing the same text: a
                // folded "ab cd" (length 5) also adds "cd" at offset 3 with length 2.
                for (std::uint16_t k = 1; k < length; ++k)
                    if (folded[k - 1] == ' ')
                        a.keys_.push_back({offset + k, static_cast<std::uint16_t>(length - k), nameIndex, p, true});
            }
            ++nameIndex;
        }
    }
    // Sorting by text lets Search find every key starting with a query as one contiguous run from
    // lower_bound.
    std::sort(a.keys_.begin(), a.keys_.end(), [&a](const Key& x, const Key& y) { return a.KeyText(x) < a.KeyText(y); });
    return a;
}

std::size_t Atlas::PlaceCountIn(std::string_view countryCode) const noexcept {
    return static_cast<std::size_t>(std::count_if(
        places_.begin(), places_.end(), [&](const Row& r) { return countries_[r.Country].Code == countryCode; }));
}

bool Atlas::NarrowedBy(const Row& row, std::string_view qualifier) const {
    const Region& country = countries_[row.Country];
    // The qualifier was already folded by Search; a country matches on its exact code or the start
    // of its name, and a state matches the same way.
    if (qualifier == country.FoldedCode || country.FoldedName.starts_with(qualifier)) return true;
    if (row.Admin == NoAdmin) return false;
    const Region& admin = admins_[row.Admin];
    return qualifier == admin.FoldedCode || admin.FoldedName.starts_with(qualifier);
}

Place Atlas::MakePlace(std::uint32_t index, MatchKind match, std::string_view matchedName) const {
    const Row& row = places_[index];
    const std::string_view names = names_[index];
    Place p;
    p.Name = std::string(names.substr(0, names.find('\t')));
    if (row.Admin != NoAdmin) p.Admin = admins_[row.Admin].Name;
    p.CountryCode = countries_[row.Country].Code;
    p.Country = countries_[row.Country].Name;
    p.ZoneId = zones_[row.Zone];
    p.Latitude = row.Latitude;
    p.Longitude = row.Longitude;
    p.Population = row.Population;
    p.Match = match;
    p.MatchedName = std::string(matchedName);
    return p;
}

std::vector<Place> Atlas::Search(std::string_view query, std::size_t limit) const {
    const auto parts = Split(query, ',');
    const std::string wanted = FoldName(parts.front());
    std::vector<std::string> qualifiers;
    for (std::size_t i = 1; i < parts.size(); ++i)
        if (std::string q = FoldName(parts[i]); !q.empty()) qualifiers.push_back(std::move(q));
    // A name that folds to nothing, or a zero limit, finds nothing; empty qualifiers after commas
    // were already dropped.
    if (wanted.empty() || limit == 0) return {};

    // The best key of each place that matches.
    struct Candidate {
        std::uint32_t Place;
        MatchKind Match;
        std::uint16_t NameIndex;
        double Weight;
    };
    std::vector<Candidate> found;
    std::vector<std::int32_t> slot(places_.size(), -1);
    auto key = std::lower_bound(keys_.begin(), keys_.end(), std::string_view(wanted),
                                [this](const Key& k, std::string_view text) { return KeyText(k) < text; });
    for (; key != keys_.end(); ++key) {
        const std::string_view text = KeyText(*key);
        if (!text.starts_with(wanted)) break;
        const bool whole = text.size() == wanted.size() && !key->LaterWord;
        const bool other = key->NameIndex > 0;
        // The base is 0 for a whole name, 2 for a name start and 4 for a later word, plus 1 for an
        // alternate name, giving the MatchKind order; a later-word key as long as the query is
        // still a word start, never a whole name.
        const MatchKind match = static_cast<MatchKind>((whole ? 0 : key->LaterWord ? 4 : 2) + (other ? 1 : 0));
        std::int32_t& s = slot[key->Place];
        // A place seen before keeps only its best match; the qualifier verdict from its first key
        // stands.
        if (s >= 0) {
            Candidate& c = found[static_cast<std::size_t>(s)];
            if (match < c.Match) {
                c.Match = match;
                c.NameIndex = key->NameIndex;
            }
            continue;
        }
        const Row& row = places_[key->Place];
        bool kept = true;
        // Every qualifier must narrow the place, so "Portland, OR, US" needs both "or" and "us" to
        // match.
        for (const auto& q : qualifiers) kept = kept && NarrowedBy(row, q);
        if (!kept) {
            s = static_cast<std::int32_t>(found.size());
            // A place that is narrowed away keeps its slot, so its later keys are skipped too, and
            // the negative weight marks it for removal below.
            found.push_back({key->Place, match, key->NameIndex, -1});  // marked as narrowed away
            continue;
        }
        s = static_cast<std::int32_t>(found.size());
        found.push_back({key->Place, match, key->NameIndex, static_cast<double>(row.Population)});
    }
    std::erase_if(found, [](const Candidate& c) { return c.Weight < 0; });
    const auto tier = [](MatchKind m) { return static_cast<int>(m) / 2; };
    for (auto& c : found)
        if (static_cast<int>(c.Match) % 2 == 1) c.Weight *= OtherNameWeight;
    const auto better = [&](const Candidate& x, const Candidate& y) {
        if (tier(x.Match) != tier(y.Match)) return tier(x.Match) < tier(y.Match);
        if (x.Weight != y.Weight) return x.Weight > y.Weight;
        // Ties fall back to the place index, so equal candidates always come out in the same
        // order.
        return x.Place < y.Place;
    };
    const std::size_t count = std::min(limit, found.size());
    // Only the first `count` candidates are put in order; the rest stay unsorted and are not used.
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count), found.end(), better);

    std::vector<Place> places;
    places.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Candidate& c = found[i];
        std::string_view matched;
        // NameIndex 0 is the place's own name, so MatchedName stays empty; otherwise the name at
        // that position is cut out of the tab-joined names.
        if (c.NameIndex > 0) matched = Split(names_[c.Place], '\t')[c.NameIndex];
        places.push_back(MakePlace(c.Place, c.Match, matched));
    }
    return places;
}

}  // namespace atlas
