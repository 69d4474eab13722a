#include "platform/archive.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

std::string bytesOf(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

TEST(ArchiveWriter, WritesLittleEndianLayout) {
    ArchiveWriter w;
    w.writeInt32(-2);
    w.writeUInt32(0x12345678u);
    w.writeInt16(-3);
    w.writeUInt16(0xABCD);
    w.writeInt64(-1);
    w.writeUInt64(0x0102030405060708ull);
    w.writeByte(0x7F);
    w.writeFlag(true);
    w.writeFlag(false);
    w.writeDouble(1.0);
    w.writeFloat(1.0f);
    w.writeText("ab");
    w.writeZeroTerminatedText("cd");
    w.writeZeroTerminatedText("");
    const std::string expected = bytesOf(
        {0xFE, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12, 0xFD, 0xFF, 0xCD, 0xAB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
         0xFF, 0xFF, 0xFF, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x7F, 0x01, 0x00, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0xF0, 0x3F, 0x00, 0x00, 0x80, 0x3F, 0x02, 'a',  'b',  'c',  'd',  0x00, 0x00});
    EXPECT_EQ(w.bytes(), expected);
    EXPECT_EQ(w.take(), expected);
    EXPECT_EQ(w.size(), 0u);
}

TEST(ArchiveWriter, AppendsToOutsideTargets) {
    std::string text = "xy";
    ArchiveWriter toText(text);
    toText.writeUInt16(0x0201);
    EXPECT_EQ(text, bytesOf({'x', 'y', 0x01, 0x02}));
    EXPECT_EQ(toText.bytes(), text);

    std::vector<std::uint8_t> vec{9};
    ArchiveWriter toVector(vec);
    toVector.writeText("hi");
    EXPECT_EQ(vec, (std::vector<std::uint8_t>{9, 2, 'h', 'i'}));
    EXPECT_EQ(toVector.take(), bytesOf({9, 2, 'h', 'i'}));
    EXPECT_EQ(vec.size(), 4u);  // take() copies an outside target

    // A sink is handed the very bytes a buffer would hold, and nothing stays.
    std::string sunk;
    ArchiveWriter toSink([&](std::string_view bytes) { sunk += bytes; });
    std::string buffered;
    ArchiveWriter toBuffer(buffered);
    for (ArchiveWriter* w : {&toSink, &toBuffer}) {
        w->writeText(std::string(300, 'x'));
        w->writeDouble(-2.5);
        w->writeZeroTerminatedText("end");
    }
    EXPECT_EQ(sunk, buffered);
    EXPECT_EQ(toSink.size(), buffered.size());
    EXPECT_TRUE(toSink.bytes().empty());
    EXPECT_TRUE(toSink.take().empty());
}

TEST(Archive, RoundTripsExtremeValues) {
    ArchiveWriter w;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    w.writeInt32(std::numeric_limits<std::int32_t>::min());
    w.writeUInt32(std::numeric_limits<std::uint32_t>::max());
    w.writeInt16(std::numeric_limits<std::int16_t>::min());
    w.writeInt64(std::numeric_limits<std::int64_t>::min());
    w.writeDouble(-0.0);
    w.writeDouble(nan);
    w.writeDouble(std::numeric_limits<double>::denorm_min());
    w.writeFloat(-std::numeric_limits<float>::infinity());
    w.writeText(std::string("a\0b\xFF", 4));

    const std::string data = w.take();
    ArchiveReader r(data);
    EXPECT_EQ(r.readInt32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(r.readUInt32(), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(r.readInt16(), std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(r.readInt64(), std::numeric_limits<std::int64_t>::min());
    const double negZero = r.readDouble();
    EXPECT_TRUE(negZero == 0.0 && std::signbit(negZero));
    EXPECT_TRUE(std::isnan(r.readDouble()));
    EXPECT_EQ(r.readDouble(), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(r.readFloat(), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(r.readText(), std::string("a\0b\xFF", 4));
    EXPECT_TRUE(r.atEnd());
}

TEST(Archive, CountedTextLengthForms) {
    struct Row {
        std::size_t length;
        std::string prefix;
    };
    const Row rows[] = {
        {0, bytesOf({0x00})},
        {1, bytesOf({0x01})},
        {254, bytesOf({0xFE})},
        {255, bytesOf({0xFF, 0xFF, 0x00})},
        {256, bytesOf({0xFF, 0x00, 0x01})},
        {65533, bytesOf({0xFF, 0xFD, 0xFF})},
        {65534, bytesOf({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {65535, bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {70000, bytesOf({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("length " + std::to_string(row.length));
        std::string text(row.length, 'q');
        if (!text.empty())
            text.back() = '\xE9';
        ArchiveWriter w;
        w.writeText(text);
        w.writeByte(0x5A);  // the text must end exactly where its length says
        const std::string data = w.take();
        ASSERT_EQ(data.size(), row.prefix.size() + row.length + 1);
        EXPECT_EQ(data.substr(0, row.prefix.size()), row.prefix);

        ArchiveReader r(data);
        EXPECT_EQ(r.readText(), text);
        EXPECT_EQ(r.readByte(), 0x5A);
        EXPECT_TRUE(r.atEnd());

        // One byte short of the text: an error, and the position stays put.
        ArchiveReader cut(std::string_view(data).substr(0, data.size() - 2));
        EXPECT_THROW(cut.readText(), ArchiveError);
        EXPECT_EQ(cut.offset(), 0u);
    }
}

TEST(ArchiveReader, AcceptsLongerLengthFormsThanNeeded) {
    const std::string sixteen = bytesOf({0xFF, 0x03, 0x00, 'a', 'b', 'c'});
    EXPECT_EQ(ArchiveReader(sixteen).readText(), "abc");
    const std::string thirtyTwo = bytesOf({0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 'x', 'y'});
    EXPECT_EQ(ArchiveReader(thirtyTwo).readText(), "xy");
}

TEST(ArchiveReader, RefusesWideTextMarker) {
    const std::string data = bytesOf({0xFF, 0xFE, 0xFF, 0x01, 'a', 0x00});
    ArchiveReader r(data);
    try {
        r.readText();
        FAIL() << "no error";
    } catch (const ArchiveError& e) {
        EXPECT_STREQ(e.what(),
                     "malformed archive reading a text at offset 0 (0x0): "
                     "wide-character texts are not supported");
    }
    EXPECT_EQ(r.offset(), 0u);
}

TEST(ArchiveReader, HugeTextLengthFailsBeforeAllocating) {
    // Claims 4 GiB - 1 bytes with nothing behind: must be refused from the
    // length alone (an allocation of that size would fail under the sanitizer).
    const std::string data = bytesOf({0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'z'});
    ArchiveReader r(data);
    r.skip(1);
    try {
        r.readText();
        FAIL() << "no error";
    } catch (const ArchiveError& e) {
        EXPECT_EQ(e.offset(), 8u);
        EXPECT_EQ(e.needed(), 4294967295u);
        EXPECT_EQ(e.remaining(), 1u);
        EXPECT_STREQ(e.what(),
                     "unexpected end of archive reading a text of 4294967295 bytes at offset 8 "
                     "(0x8): 4294967295 bytes needed, 1 remains");
    }
    EXPECT_EQ(r.offset(), 1u);
    EXPECT_THROW(r.readBytes(std::numeric_limits<std::size_t>::max()), ArchiveError);
    EXPECT_THROW(r.skip(9), ArchiveError);
}

TEST(ArchiveReader, ErrorNamesItemOffsetAndRemainder) {
    struct Row {
        const char* item;
        void (*read)(ArchiveReader&);
        const char* message;
    };
    const Row rows[] = {
        {"int32", [](ArchiveReader& r) { r.readInt32(); },
         "unexpected end of archive reading a 32-bit integer at offset 30 (0x1e): "
         "4 bytes needed, 2 remain"},
        {"double", [](ArchiveReader& r) { r.readDouble(); },
         "unexpected end of archive reading an 8-byte real at offset 30 (0x1e): "
         "8 bytes needed, 2 remain"},
        {"text", [](ArchiveReader& r) { r.readText(); },
         "unexpected end of archive reading a text of 7 bytes at offset 31 (0x1f): "
         "7 bytes needed, 1 remains"},
        {"text length",
         [](ArchiveReader& r) {
             r.skip(1);
             r.readText();
         },
         "unexpected end of archive reading the length of a text at offset 32 (0x20): "
         "2 bytes needed, 0 remain"},
        {"zero-terminated text", [](ArchiveReader& r) { r.readZeroTerminatedText(); },
         "unexpected end of archive reading a zero-terminated text at offset 30 (0x1e): "
         "3 bytes needed, 2 remain"},
    };
    std::string data(30, '\0');
    data += bytesOf({0x07, 0xFF});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        ArchiveReader r(data);
        r.skip(30);
        try {
            row.read(r);
            FAIL() << "no error";
        } catch (const ArchiveError& e) {
            EXPECT_STREQ(e.what(), row.message);
        }
    }
}

// A record as the framework writes one: every kind of field once.
struct Record {
    std::int32_t count = 0;
    bool varied = false;
    std::string key;
    double value = 0;
    std::uint16_t kind = 0;
    std::string longText;
    std::int64_t stamp = 0;
    float ratio = 0;
    std::string title;

    void store(ArchiveWriter& w) const {
        w.writeInt32(count);
        w.writeFlag(varied);
        w.writeText(key);
        w.writeDouble(value);
        w.writeUInt16(kind);
        w.writeText(longText);
        w.writeInt64(stamp);
        w.writeFloat(ratio);
        w.writeZeroTerminatedText(title);
    }
    static Record load(ArchiveReader& r) {
        Record rec;
        rec.count = r.readInt32();
        rec.varied = r.readFlag();
        rec.key = r.readText();
        rec.value = r.readDouble();
        rec.kind = r.readUInt16();
        rec.longText = r.readText();
        rec.stamp = r.readInt64();
        rec.ratio = r.readFloat();
        rec.title = r.readZeroTerminatedText();
        return rec;
    }
};

TEST(ArchiveReader, RecordCutAtEveryLengthFails) {
    const Record original{-7, true, "Condenser", 323.15, 12, std::string(300, 'L'), 1234567890123, 0.5f, "Summary"};
    ArchiveWriter w;
    original.store(w);
    const std::string data = w.take();

    ArchiveReader whole(data);
    const Record back = Record::load(whole);
    EXPECT_TRUE(whole.atEnd());
    EXPECT_EQ(back.count, original.count);
    EXPECT_EQ(back.varied, original.varied);
    EXPECT_EQ(back.key, original.key);
    EXPECT_EQ(back.value, original.value);
    EXPECT_EQ(back.kind, original.kind);
    EXPECT_EQ(back.longText, original.longText);
    EXPECT_EQ(back.stamp, original.stamp);
    EXPECT_EQ(back.ratio, original.ratio);
    EXPECT_EQ(back.title, original.title);

    for (std::size_t cut = 0; cut < data.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        ArchiveReader r(std::string_view(data).substr(0, cut));
        try {
            Record::load(r);
            ADD_FAILURE() << "a cut record was read";
        } catch (const ArchiveError& e) {
            EXPECT_LE(e.offset(), cut);
            EXPECT_EQ(e.offset() + e.remaining(), cut);
            EXPECT_GT(e.needed(), e.remaining());
        }
    }
}

TEST(ArchiveReader, ReadsFromByteSpan) {
    const std::vector<std::uint8_t> data{0x03, 'a', 'b', 'c', 0x01, 0x00};
    ArchiveReader r{std::span<const std::uint8_t>(data)};
    EXPECT_EQ(r.readText(), "abc");
    EXPECT_EQ(r.remaining(), 2u);
    EXPECT_EQ(r.readUInt16(), 1u);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.size(), 6u);
}

}  // namespace
}  // namespace platform
