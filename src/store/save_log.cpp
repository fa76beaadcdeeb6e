#include "store/save_log.h"

#include <array>
#include <cstdint>

namespace inkaroo {
namespace {

// The layout of SQLite's write-ahead log.
constexpr std::size_t headerSize = 32;
constexpr std::size_t frameHeaderSize = 24;
constexpr std::uint32_t magic = 0x377f0682;
constexpr std::uint32_t version = 3007000;
constexpr std::uint32_t smallestPage = 512;
constexpr std::uint32_t largestPage = 65536;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t byte = 0; byte < 4; ++byte) word = word << 8 | static_cast<unsigned char>(bytes[at + byte]);
    return word;
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t byte = 4; byte > 0; --byte) word = word << 8 | static_cast<unsigned char>(bytes[at + byte - 1]);
    return word;
}

using Checksum = std::array<std::uint32_t, 2>;

class Log {
public:
    explicit Log(std::string_view bytes) : log(bytes), bigEndianSums((bigEndian(bytes, 0) & 1) != 0) {}

    bool headerHolds() const {
        if ((bigEndian(log, 0) & ~1U) != magic || bigEndian(log, 4) != version) return false;
        const std::uint32_t page = pageSize();
        if (page < smallestPage || page > largestPage || (page & (page - 1)) != 0) return false;
        return sum({}, 0, 24) == Checksum{bigEndian(log, 24), bigEndian(log, 28)};
    }

    // Frames of this log follow on from each other. A frame of this log that breaks the chain is damage where a frame
    // of this log follows it; alone at the end it is the last save, torn by a crash, which SQLite drops by itself. A
    // frame that carries on the chain under another salt, which the checksum does not cover, is damage too.
    bool framesHold() const {
        Checksum running = sum({}, 0, 24);
        bool broken = false;
        for (std::size_t frame = headerSize; frame + frameSize() <= log.size(); frame += frameSize()) {
            const bool ours =
                bigEndian(log, frame + 8) == bigEndian(log, 16) && bigEndian(log, frame + 12) == bigEndian(log, 20);
            const Checksum chained = sum(sum(running, frame, 8), frame + frameHeaderSize, pageSize());
            const bool follows = chained == Checksum{bigEndian(log, frame + 16), bigEndian(log, frame + 20)};
            if (ours ? broken : !broken && follows) return false;
            broken = broken || !ours || !follows;
            running = chained;
        }
        return true;
    }

private:
    std::uint32_t pageSize() const { return bigEndian(log, 8) == 1 ? largestPage : bigEndian(log, 8); }
    std::size_t frameSize() const { return frameHeaderSize + pageSize(); }

    Checksum sum(Checksum sums, std::size_t from, std::size_t size) const {
        for (std::size_t at = from; at + 8 <= from + size; at += 8) {
            const auto word = [&](std::size_t offset) {
                return bigEndianSums ? bigEndian(log, offset) : littleEndian(log, offset);
            };
            sums[0] += word(at) + sums[1];
            sums[1] += word(at + 4) + sums[0];
        }
        return sums;
    }

    std::string_view log;
    bool bigEndianSums;
};

} // namespace

bool logIsDamaged(std::string_view bytes) {
    if (bytes.empty()) return false;
    if (bytes.size() < headerSize) return true;
    const Log log{bytes};
    return !log.headerHolds() || !log.framesHold();
}

} // namespace inkaroo
