/*
 * Checks the in-memory stream. Numbers written and read back in little-endian order must use up
 * the stream exactly. Reads and seeks past the end must fail and leave their output variables
 * unchanged.
 */
#include "platform/rtl/strumien.h"

#include <gtest/gtest.h>

using namespace rtl;

TEST(Strumien, LittleEndianRoundTrip) {
    MemoryStream s;
    ASSERT_TRUE(s.writeI32(-2));
    ASSERT_TRUE(s.writeU16(0x1234));
    ASSERT_TRUE(s.writeDouble(1.5));
    ASSERT_TRUE(s.writeI8(-1));
    // Only the first six bytes are compared: -2 becomes FE FF FF FF, low byte first, followed by
    // 0x1234 as 34 12.
    EXPECT_EQ(s.data().substr(0, 6), std::string("\xFE\xFF\xFF\xFF\x34\x12", 6));
    s.seek(0);
    std::int32_t i;
    std::uint16_t u;
    double d;
    std::int8_t b;
    ASSERT_TRUE(s.readI32(i) && s.readU16(u) && s.readDouble(d) && s.readI8(b));
    EXPECT_EQ(i, -2);
    EXPECT_EQ(u, 0x1234);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(s.left(), 0u);
}

TEST(Strumien, ShortReadsReportAndLeaveValues) {
    MemoryStream s(std::string("\x01\x02\x03", 3));
    std::int32_t v = 77;
    EXPECT_FALSE(s.readI32(v));
    EXPECT_EQ(v, 77);
    s.seek(0);
    std::string out = "keep";
    EXPECT_FALSE(s.readBytes(out, 1u << 30)); // no huge allocation for an absurd length
    EXPECT_EQ(out, "keep");
    EXPECT_TRUE(s.readBytes(out, 2));
    EXPECT_EQ(out, "\x01\x02");
    char buf[8];
    // Two of the three bytes are already read, so only one byte comes back.
    EXPECT_EQ(s.read(buf, 8), 1u);
    EXPECT_FALSE(s.seek(4));
}
