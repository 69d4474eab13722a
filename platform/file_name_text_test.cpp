#include "platform/file_name_text.h"

#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Texts in Windows-1252 bytes (the published table), file names in UTF-8.
TEST(FileNameText, ATextAndItsFileNameShowTheSameCharacters) {
    const struct {
        const char* text;
        const char* fileName;
    } rows[] = {
        {"plant", "plant"},
        {"MX\xB2 Component1", "MX\xC2\xB2 Component1"},
        {"K\xE4lte Projekt", "K\xC3\xA4lte Projekt"},
        {"Donn\xE9"
         "es/\xC9vap 1",
         "Donn\xC3\xA9"
         "es/\xC3\x89vap 1"},
        {"O'Brien  plant", "O'Brien  plant"},
        {"\x80 \x92", "\xE2\x82\xAC \xE2\x80\x99"},  // euro sign, right single quote
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fileName);
        EXPECT_EQ(fileNameOfText(row.text), row.fileName);
        EXPECT_EQ(textOfFileName(row.fileName), row.text);
    }
}

TEST(FileNameText, WhatTheCodePageLacksIsDroppedFromTheTextOnly) {
    const struct {
        const char* fileName;
        const char* text;
    } rows[] = {
        {"\xD0\xA6\xD0\xB8\xD0\xBA\xD0\xBB.rcf", ".rcf"},  // Cyrillic "Cikl"
        {"\xE5\x86\xB7\xE5\x87\x8D", ""},                  // CJK "reito"
        {"F/\xD0\xBF\xD1\x80\xD0\xBE/victim.rcf", "F//victim.rcf"},
        {"a\xF0\x9F\x98\x80z", "az"},  // outside the Basic Multilingual Plane
        // A name written as code-page bytes is no UTF-8: those bytes go.
        {"MX\xB2 Component1.shf", "MX Component1.shf"},
        {"K\xE4lte", "Klte"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(textOfFileName(row.fileName), row.text);
    }
}

}  // namespace
}  // namespace platform
