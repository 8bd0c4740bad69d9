/*
 * Implements Stream's typed reads and writes on top of its virtual read and write, each number
 * passing through readExact or writeExact as little-endian bytes. It also holds the in-memory
 * stream and the huge-page advice for large Bytes blocks. A typed read leaves its output untouched
 * whenever fewer bytes arrive than the type needs.
 */
#include "platform/rtl/strumien.h"

#include <cstdint>
#include <cstring>
#include <sys/mman.h>

namespace rtl {
namespace {

// Builds the value from the lowest byte up, so the result is the same on any host: the bytes 0x34
// 0x12, read as 16 bits, give 0x1234.
template <typename U> bool czytajLE(Stream& s, U& v) {
    unsigned char b[sizeof(U)];
    if (!s.readExact(b, sizeof b)) return false;
    U r = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i)
        r |= static_cast<U>(b[i]) << (8 * i);
    v = r;
    return true;
}

template <typename U> bool piszLE(Stream& s, U v) {
    unsigned char b[sizeof(U)];
    for (std::size_t i = 0; i < sizeof(U); ++i)
        b[i] = static_cast<unsigned char>(v >> (8 * i));
    return s.writeExact(b, sizeof b);
}

} // namespace

bool Stream::readU8(std::uint8_t& v) {
    return readExact(&v, 1);
}
bool Stream::readI8(std::int8_t& v) {
    return readExact(&v, 1);
}
bool Stream::readU16(std::uint16_t& v) {
    return czytajLE(*this, v);
}
bool Stream::readI16(std::int16_t& v) {
    std::uint16_t u;
    if (!czytajLE(*this, u)) return false;
    // The unsigned bits are reinterpreted, so 0xFFFF becomes -1; writeI16 makes the reverse cast.
    v = static_cast<std::int16_t>(u);
    return true;
}
bool Stream::readU32(std::uint32_t& v) {
    return czytajLE(*this, v);
}
bool Stream::readI32(std::int32_t& v) {
    std::uint32_t u;
    if (!czytajLE(*this, u)) return false;
    v = static_cast<std::int32_t>(u);
    return true;
}
bool Stream::readDouble(double& v) {
    std::uint64_t u;
    if (!czytajLE(*this, u)) return false;
    // The 64 bits are copied unchanged, so a double written by writeDouble comes back bit for bit.
    std::memcpy(&v, &u, sizeof v);
    return true;
}
bool Stream::readBool(bool& v) {
    std::uint8_t b;
    if (!readU8(b)) return false;
    v = b != 0;
    return true;
}
bool Stream::readBytes(std::string& out, std::size_t n) {
    // An n of zero skips the read and still succeeds with an empty string.
    if (n > left()) return false;
    std::string r(n, '\0');
    if (n && !readExact(r.data(), n)) return false;
    out = std::move(r);
    return true;
}

bool Stream::writeU8(std::uint8_t v) {
    return writeExact(&v, 1);
}
bool Stream::writeI8(std::int8_t v) {
    return writeExact(&v, 1);
}
bool Stream::writeU16(std::uint16_t v) {
    return piszLE(*this, v);
}
bool Stream::writeI16(std::int16_t v) {
    return piszLE(*this, static_cast<std::uint16_t>(v));
}
bool Stream::writeU32(std::uint32_t v) {
    return piszLE(*this, v);
}
bool Stream::writeI32(std::int32_t v) {
    return piszLE(*this, static_cast<std::uint32_t>(v));
}
bool Stream::writeDouble(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return piszLE(*this, u);
}
bool Stream::writeBool(bool v) {
    return writeU8(v ? 1 : 0);
}

std::size_t MemoryStream::read(void* buf, std::size_t n) {
    // Takes only what lies between pos_ and the end, so a read at the end returns 0 and a short
    // read returns the count that makes readExact fail.
    std::size_t k = pos_ < data_.size() ? std::min(n, data_.size() - pos_) : 0;
    if (k) std::memcpy(buf, data_.data() + pos_, k);
    pos_ += k;
    return k;
}

std::size_t MemoryStream::write(const void* buf, std::size_t n) {
    // Overwrites in place and grows the string only by what extends past its end; the full n is
    // always reported as written.
    if (pos_ + n > data_.size()) data_.resize(pos_ + n);
    if (n) std::memcpy(data_.data() + pos_, buf, n);
    pos_ += n;
    return n;
}

bool MemoryStream::seek(std::uint64_t pos) {
    // Seeking to exactly size() is allowed so that writes can append; a position beyond it is
    // refused and pos_ stays as it was.
    if (pos > data_.size()) return false;
    pos_ = static_cast<std::size_t>(pos);
    return true;
}

// At least one byte is allocated, so data() is non-null even for an empty block.
Bytes::Bytes(std::size_t n) : p_(new char[n == 0 ? 1 : n]), n_(n) {
    constexpr std::size_t strona = std::size_t{2} << 20;
    // Example: a 5 MiB block starting 4 KiB past a 2 MiB boundary has its start rounded up to the
    // next boundary and its end rounded down, which leaves one whole 2 MiB page to advise.
    if (n >= 2 * strona) {
        // Only whole huge pages inside the block can be given; a refusal changes nothing.
        const auto poczatek = (reinterpret_cast<std::uintptr_t>(p_.get()) + strona - 1) & ~(strona - 1);
        const auto koniec = (reinterpret_cast<std::uintptr_t>(p_.get()) + n) & ~(strona - 1);
        if (koniec > poczatek) madvise(reinterpret_cast<void*>(poczatek), koniec - poczatek, MADV_HUGEPAGE);
    }
}

} // namespace rtl
