// Binary streams with little-endian helpers; reads report how much arrived.
#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace rtl {

class Stream {
  public:
    virtual ~Stream() = default;
    // Reads up to n bytes; returns how many arrived.
    virtual std::size_t read(void* buf, std::size_t n) = 0;
    // Writes n bytes; returns how many were written.
    virtual std::size_t write(const void* buf, std::size_t n) = 0;
    virtual std::uint64_t position() const = 0;
    virtual std::uint64_t size() const = 0;
    virtual bool seek(std::uint64_t pos) = 0;
    std::uint64_t left() const { return size() - position(); }

    // Exact reads: false (value untouched) when fewer bytes arrived than asked.
    bool readExact(void* buf, std::size_t n) { return read(buf, n) == n; }
    bool readU8(std::uint8_t& v);
    bool readI8(std::int8_t& v);
    bool readU16(std::uint16_t& v);
    bool readI16(std::int16_t& v);
    bool readU32(std::uint32_t& v);
    bool readI32(std::int32_t& v);
    bool readDouble(double& v);
    bool readBool(bool& v);                          // one byte, nonzero = true
    bool readBytes(std::string& out, std::size_t n); // fails without allocating when n > left()

    bool writeExact(const void* buf, std::size_t n) { return write(buf, n) == n; }
    bool writeU8(std::uint8_t v);
    bool writeI8(std::int8_t v);
    bool writeU16(std::uint16_t v);
    bool writeI16(std::int16_t v);
    bool writeU32(std::uint32_t v);
    bool writeI32(std::int32_t v);
    bool writeDouble(double v);
    bool writeBool(bool v);
    bool writeBytes(std::string_view s) { return writeExact(s.data(), s.size()); }
};

// A stream over bytes in memory (growing when written).
class MemoryStream : public Stream {
  public:
    MemoryStream() = default;
    explicit MemoryStream(std::string data) : data_(std::move(data)) {}
    std::size_t read(void* buf, std::size_t n) override;
    std::size_t write(const void* buf, std::size_t n) override;
    std::uint64_t position() const override { return pos_; }
    std::uint64_t size() const override { return data_.size(); }
    bool seek(std::uint64_t pos) override;
    const std::string& data() const { return data_; }
    std::string take() {
        pos_ = 0;
        return std::move(data_);
    }

  private:
    std::string data_;
    std::size_t pos_ = 0;
};

// A block of bytes for a whole file, not cleared when made: the file's bytes are read or
// written into it at once. Large blocks ask for huge pages, so filling one costs a few page
// faults instead of one per 4 KiB.
class Bytes {
  public:
    Bytes() = default;
    explicit Bytes(std::size_t n); // throws std::bad_alloc
    char* data() { return p_.get(); }
    const char* data() const { return p_.get(); }
    std::size_t size() const { return n_; }
    void shrink(std::size_t n) { n_ = std::min(n, n_); }
    std::string_view view() const { return std::string_view(p_.get(), n_); }

  private:
    std::unique_ptr<char[]> p_;
    std::size_t n_ = 0;
};

// The little-endian number of type U that the bytes at p hold (sizeof(U) of them).
template <typename U> U littleEndian(const char* p) {
    U v;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, sizeof(U));
    } else {
        unsigned char b[sizeof(U)];
        std::memcpy(b, p, sizeof(U));
        v = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i)
            v |= static_cast<U>(static_cast<U>(b[i]) << (8 * i));
    }
    return v;
}

// Little-endian reads straight from bytes in memory, without virtual calls: for readers that
// take many small fields from one buffer (the data file's items). Reads report whether the
// bytes were there; a failed read moves nothing.
class BufferReader {
  public:
    explicit BufferReader(std::string_view bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}
    std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }
    bool u8(std::uint8_t& v) { return le(v); }
    bool u16(std::uint16_t& v) { return le(v); }
    bool u32(std::uint32_t& v) { return le(v); }
    bool i32(std::int32_t& v) {
        std::uint32_t u;
        if (!le(u)) return false;
        v = static_cast<std::int32_t>(u);
        return true;
    }
    bool f64(double& v) {
        std::uint64_t u;
        if (!le(u)) return false;
        std::memcpy(&v, &u, sizeof v);
        return true;
    }
    bool boolean(bool& v) {
        std::uint8_t b;
        if (!le(b)) return false;
        v = b != 0;
        return true;
    }

  private:
    template <typename U> bool le(U& v) {
        if (sizeof(U) > left()) return false;
        v = littleEndian<U>(p_);
        p_ += sizeof(U);
        return true;
    }
    const char* p_;
    const char* end_;
};

// Little-endian writes into a buffer of a size worked out beforehand, without virtual calls.
// A write past its end is dropped and remembered: exact() then tells whether everything fit
// and the buffer was filled exactly.
class BufferWriter {
  public:
    explicit BufferWriter(std::string& buffer) : BufferWriter(buffer.data(), buffer.size()) {}
    explicit BufferWriter(Bytes& buffer) : BufferWriter(buffer.data(), buffer.size()) {}
    BufferWriter(char* p, std::size_t n) : begin_(p), p_(p), end_(p + n) {}
    bool exact() const { return !overflow_ && p_ == end_; }
    // Whether every write so far fitted, and how many bytes they took.
    bool fits() const { return !overflow_; }
    std::size_t written() const { return static_cast<std::size_t>(p_ - begin_); }
    void bytes(std::string_view s) {
        if (s.size() > static_cast<std::size_t>(end_ - p_)) {
            overflow_ = true;
            return;
        }
        if (!s.empty()) std::memcpy(p_, s.data(), s.size());
        p_ += s.size();
    }
    void u8(std::uint8_t v) { le(v); }
    void u16(std::uint16_t v) { le(v); }
    void u32(std::uint32_t v) { le(v); }
    void i32(std::int32_t v) { le(static_cast<std::uint32_t>(v)); }
    void f64(double v) {
        std::uint64_t u;
        std::memcpy(&u, &v, sizeof u);
        le(u);
    }
    void boolean(bool v) { le(static_cast<std::uint8_t>(v ? 1 : 0)); }

  private:
    template <typename U> void le(U v) {
        if (sizeof(U) > static_cast<std::size_t>(end_ - p_)) {
            overflow_ = true;
            return;
        }
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(p_, &v, sizeof(U));
        } else {
            unsigned char b[sizeof(U)];
            for (std::size_t i = 0; i < sizeof(U); ++i)
                b[i] = static_cast<unsigned char>(v >> (8 * i));
            std::memcpy(p_, b, sizeof(U));
        }
        p_ += sizeof(U);
    }
    char* begin_;
    char* p_;
    char* end_;
    bool overflow_ = false;
};

} // namespace rtl
