#include "tools/block_ram_gen/fixed_texts.h"

#include <stdexcept>

namespace nelto::block_ram_gen {

namespace {

namespace T = block_ram::texts;

constexpr auto kHeader = fixed<26>("Block RAM parameter error.");
constexpr auto kModel = fixed<10>("BRAM model");

constexpr CheckTexts kWriteModeA{kHeader, fixed<14>("'write_mode_a'"), kModel,
                                 fixed<41>("Legal values for a port's write mode are:"),
                                 fixed<38>(" WRITE_FIRST, READ_FIRST or NO_CHANGE.")};
constexpr CheckTexts kWriteModeB{kHeader, fixed<14>("'write_mode_b'"), kModel,
                                 fixed<41>("Legal values for a port's write mode are:"),
                                 fixed<38>(" WRITE_FIRST, READ_FIRST or NO_CHANGE.")};
constexpr CheckTexts kCollisionCheck{
    kHeader, fixed<21>("collision check level"), kModel,
    fixed<80>("The legal collision check levels are ALL, NONE, WARNING_ONLY or GENERATE_X_ONLY."), {}};
constexpr CheckTexts kCollisionHandling{kHeader, fixed<12>("device model"), kModel,
                                        fixed<62>("The device model must be SPARTAN6, the one this model handles."),
                                        {}};
constexpr CheckTexts kSetResetPriorityA{kHeader, fixed<22>("'set_reset_priority_a'"), kModel,
                                        fixed<46>("Legal values for a set/reset priority: CE, SR."), {}};
constexpr CheckTexts kSetResetPriorityB{kHeader, fixed<22>("'set_reset_priority_b'"), kModel,
                                        fixed<46>("Legal values for a set/reset priority: CE, SR."), {}};

constexpr bool fits(const CheckTexts& t, const T::CheckText& l) {
    return int(t.header.size()) == l.header && int(t.name.size()) == l.name && int(t.model.size()) == l.model &&
           int(t.expected.size()) == l.expected && int(t.legal.size()) == l.legal;
}
static_assert(fits(kWriteModeA, T::check_write_mode_a) && fits(kWriteModeB, T::check_write_mode_b) &&
              fits(kCollisionCheck, T::check_collision_check) &&
              fits(kCollisionHandling, T::check_collision_handling) &&
              fits(kSetResetPriorityA, T::check_set_reset_priority_a) &&
              fits(kSetResetPriorityB, T::check_set_reset_priority_b));

constexpr auto kGeometry =
    fixed<T::geometry_mismatch_length>(
        "Block RAM data file error: its geometry constants differ from the geometry of the model.");
constexpr auto kInitFileOpen = fixed<T::init_file_open_length>("Cannot open the memory initialisation file ");

// Headers, the text between path and time, and the one after the time.
constexpr auto kHeaderWord = fixed<39>("Collision error in the block RAM model ");
constexpr auto kHeaderGroup = fixed<38>("Address-group collision in block RAM: ");
constexpr auto kAtTime = fixed<20>(" at simulation time ");
constexpr auto kColon = fixed<1>(":");

// Both ports wrote: the two addresses.
constexpr auto kBothSame = fixed<95>(
    "Both ports wrote the same memory location inside the collision window; the location is unknown.");
constexpr auto kBothGroup = fixed<101>(
    "Both ports wrote memory locations of one address group inside the collision window; both are unknown.");
constexpr auto kPortAAddress = fixed<53>(" Port A accessed the location at hexadecimal address ");
constexpr auto kWhile = fixed<7>(", while");
constexpr auto kPortBAddress = fixed<31>(" port B accessed it at address ");
constexpr auto kHex = fixed<7>(" (hex) ");
constexpr auto kSameTime = fixed<23>("in the same time frame.");

// One port read while the other wrote.
constexpr auto kReadB = fixed<33>("Port B read the location at hex. ");
constexpr auto kReadA = fixed<33>("Port A read the location at hex. ");
constexpr auto kWhileSpaced = fixed<7>(" while ");
constexpr auto kGroupWriteA = fixed<64>("port A wrote into the same address group at hexadecimal address ");
constexpr auto kGroupWriteB = fixed<64>("port B wrote into the same address group at hexadecimal address ");
constexpr auto kByA = fixed<11>(" (port A). ");
constexpr auto kByB = fixed<11>(" (port B). ");
constexpr auto kWroteA = fixed<69>(", which port A was writing inside the collision window of the clocks.");
constexpr auto kWroteB = fixed<69>(", which port B was writing inside the collision window of the clocks.");
// A read beside a write of the same address group, either port read-first: both words go 'X'.
constexpr auto kGroupRule = fixed<118>(
    "The data read and both words become unknown: with a read-first port, a write in the window corrupts its address "
    "group.");
// A read beside a write of the same word with the edges 101 to 3000 ps apart: whatever the
// write modes, the reader's data is 'X' and the written word holds.
constexpr auto kApartRule = fixed<118>(
    " The data read is unknown ('X') and the write stands: with edges this far apart no write mode keeps the old data "
    "read.");
constexpr auto kUnknownRead = fixed<101>(
    " The data read is unknown ('X'); only a read-first write mode of the writer keeps the old data reads.");

constexpr auto kWarning1 = fixed<25>("Block RAM attribute note:");
constexpr auto kWarning2 = fixed<17>("' has the value '");
constexpr auto kWarning3 = fixed<54>("; this value is not supported by the simulation model.");
constexpr auto kWarning4 = fixed<30>(" keeps its default behaviour. ");
constexpr auto kWarning5 = fixed<138>(
    "Check this attribute in the device family's user guide: the simulation results for this value may differ from "
    "those of the final hardware.");

using Pieces = std::vector<std::string_view>;

const std::array<Pieces, 8>& message_pieces() {
    static const std::array<Pieces, 8> pieces{{
        {kHeaderWord, kAtTime, kColon, kBothSame, kPortAAddress, kWhile, kPortBAddress, kHex, kSameTime},
        {kHeaderGroup, kAtTime, kColon, kBothGroup, kPortAAddress, kWhile, kPortBAddress, kHex, kSameTime},
        {kHeaderGroup, kAtTime, kColon, kReadB, kWhileSpaced, kGroupWriteA, kHex, kByA, kGroupRule},
        {kHeaderWord, kAtTime, kColon, kReadB, kHex, kWroteA, kApartRule},
        {kHeaderWord, kAtTime, kColon, kReadB, kHex, kWroteA, kUnknownRead},
        {kHeaderGroup, kAtTime, kColon, kReadA, kWhileSpaced, kGroupWriteB, kHex, kByB, kGroupRule},
        {kHeaderWord, kAtTime, kColon, kReadA, kHex, kWroteB, kApartRule},
        {kHeaderWord, kAtTime, kColon, kReadA, kHex, kWroteB, kUnknownRead},
    }};
    return pieces;
}

}  // namespace

std::string CheckTexts::joined() const {
    return std::string(header) + std::string(name) + std::string(model) + std::string(expected) + std::string(legal);
}

const CheckTexts& check_write_mode_a() { return kWriteModeA; }
const CheckTexts& check_write_mode_b() { return kWriteModeB; }
const CheckTexts& check_collision_check() { return kCollisionCheck; }
const CheckTexts& check_collision_handling() { return kCollisionHandling; }
const CheckTexts& check_set_reset_priority_a() { return kSetResetPriorityA; }
const CheckTexts& check_set_reset_priority_b() { return kSetResetPriorityB; }
std::string_view geometry_mismatch_text() { return kGeometry; }
std::string_view init_file_open_text() { return kInitFileOpen; }

std::string collision_message_text(int m) {
    const Pieces& pieces = message_pieces().at(size_t(m - 1));
    const block_ram::texts::Message& layout = block_ram::texts::collision_messages.at(size_t(m - 1));
    std::string text;
    size_t next = 0;
    for (const auto& piece : layout) {
        if (piece.kind != block_ram::texts::Piece::fixed || piece.length == 0) continue;
        if (next >= pieces.size() || int(pieces[next].size()) != piece.length)
            throw std::logic_error("collision message " + std::to_string(m) + ": piece " + std::to_string(next + 1) +
                                   " does not have its length");
        text += pieces[next++];
    }
    if (next != pieces.size()) throw std::logic_error("collision message " + std::to_string(m) + ": extra pieces");
    return text;
}

std::string attribute_warning_text() {
    return std::string(kWarning1) + std::string(kWarning2) + std::string(kWarning3) + std::string(kWarning4) +
           std::string(kWarning5);
}

}  // namespace nelto::block_ram_gen
