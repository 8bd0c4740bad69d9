// Binary streams with little-endian helpers; reads report how much arrived.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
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

} // namespace rtl
