// The explanations' test bench: the program's variables over a frame file in
// the test machine's folder whose every frame shows its own number (the
// Quantitative frames followed by blank lines down to row 21, so that a
// figure drawn before its frame's text would be wiped out), a colour
// configuration with ENTER as the confirming key, and F4 and F10 bound as
// start-up binds them.
//
// A routine runs on typed keys until it ends or until it waits for a key
// after the last one: the screen is then looked at as the user sees it at
// that wait.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <string_view>

#include "app/declarations.h"
#include "app/script.h"
#include "frames/frame_fixture.h"
#include "platform/pc/display.h"
#include "platform/pc/emulated_pc.h"
#include "runtime/operands.h"
#include "runtime/variables.h"
#include "screen/key_source.h"

namespace verimont::app::explanation_test {

// The six sections: question count, answer-key frame and where the timed
// test keeps their responses in RESPAR (1-based).
struct Section
{
    int questions;
    int key_frame;
    int first_response;
};

inline constexpr Section kReviewSections[7] = {
    {0, 0, 0},     {38, 240, 31}, {38, 490, 137}, {30, 540, 1},
    {30, 590, 99}, {25, 690, 69}, {25, 780, 176},
};

// Every section's key: A, B, C, D, E, A, B ... from question 1, so that
// question q has the key "ABCDE"[(q - 1) % 5].
inline std::string key_of(int section)
{
    std::string key;
    for (int question = 1; question <= kReviewSections[section].questions; ++question) {
        key += "ABCDE"[(question - 1) % 5];
    }
    return key;
}

inline char key_letter(int question)
{
    return "ABCDE"[(question - 1) % 5];
}

class ExplanationTest : public frames::FrameTest
{
  protected:
    static constexpr int kBlankRowsBelowQuantitativeText = 20;
    static constexpr int kQuantitativeTextColumns = 39;

    void SetUp() override
    {
        FrameTest::SetUp();
        auto& config = rt().config;
        config.display_kind = 'C';
        config.highlight_char = '^';
        config.enter_key = 13;
        config.key_mode = 'N';
        config.type_ahead = 'Y';
        rt().function_keys.slots[screen::kF4Slot].key_code = 62;
        rt().function_keys.slots[screen::kF10Slot].key_code = 68;
        open_frames(numbered_frames());
        declare_variables(rt());
        all_answered_right();
    }

    static std::map<std::int32_t, std::string> numbered_frames()
    {
        std::map<std::int32_t, std::string> texts;
        for (std::int32_t n = 1; n <= 780; ++n) {
            std::string text = std::to_string(n);
            if (n > 500 && n <= 580) {
                text.resize(kQuantitativeTextColumns, ' ');
                for (int row = 0; row < kBlankRowsBelowQuantitativeText; ++row) {
                    text += "\r\n" + std::string(kQuantitativeTextColumns, ' ');
                }
            }
            texts[n] = text;
        }
        for (int section = 1; section <= 6; ++section) {
            texts[kReviewSections[section].key_frame] = key_of(section);
        }
        return texts;
    }

    void set_number(const char* name, std::int32_t value)
    {
        runtime::store_numeric(rt(), runtime::find_symbol(rt(), name), value);
    }
    std::int32_t number_of(const char* name)
    {
        return runtime::numeric_value(rt(), runtime::find_symbol(rt(), name));
    }
    void set_text(const char* name, const std::string& text)
    {
        runtime::store_text(rt(), runtime::find_symbol(rt(), name), text.c_str());
    }

    // The variables as the section's set-up routine leaves them: question
    // count, key, section number, ITEM and JUMP 0, QUES21 0.
    void set_up_section(int section)
    {
        set_number("MAXITM", kReviewSections[section].questions);
        set_number("KEYFRA", kReviewSections[section].key_frame);
        set_text("KEYSTR", key_of(section));
        set_number("SECT", section);
        set_number("ITEM", 0);
        set_number("JUMP", 0);
        set_number("QUES21", 0);
    }

    // A timed test whose responses all match the keys.
    void all_answered_right()
    {
        std::string responses(200, ' ');
        for (int section = 1; section <= 6; ++section) {
            responses.replace(kReviewSections[section].first_response - 1,
                              kReviewSections[section].questions, key_of(section));
        }
        set_text("RESPAR", responses);
        set_text("MODE", "T");
    }

    // The response of one question in RESPAR (' ' for omitted).
    void respond(int section, int question, char letter)
    {
        std::string responses = string_of("RESPAR");
        responses[kReviewSections[section].first_response + question - 2] = letter;
        set_text("RESPAR", responses);
    }

    // One question as the explanation routines get it: ITEM, the response in
    // S and the correct letter in KEY.
    void question(int section, int item, char response)
    {
        set_up_section(section);
        set_number("ITEM", item);
        set_text("S", std::string(1, response));
        set_text("KEY", std::string(1, key_letter(item)));
    }

    // Runs the routine on these keys; true when it ended, false when it was
    // waiting for a key after the last one.
    template <typename Routine>
    bool ends_with_keys(std::string_view keys, Routine routine)
    {
        machine.type(keys);
        try {
            routine();
        } catch (const platform::InputExhausted&) {
            return false;
        }
        return true;
    }

    const platform::Display& display()
    {
        return static_cast<platform::EmulatedPc&>(machine.pc()).display();
    }
    bool graphics_mode() { return display().mode == 4 || display().mode == 6; }

    // The character the user sees in a text cell: from display memory in text
    // mode, from the record of characters written in graphics modes.
    char cell(int row, int column)
    {
        if (graphics_mode()) {
            return static_cast<char>(
                display().graphics_characters[row * platform::kMaxTextColumns + column]);
        }
        return static_cast<char>(machine.char_at(row, column));
    }
    std::string cells(int row, int column, int length)
    {
        std::string text;
        for (int k = 0; k < length; ++k) {
            const char c = cell(row, column + k);
            text += c == '\0' ? ' ' : c;
        }
        return text;
    }

    // The frame shown from a cell: the number its text begins with, or -1.
    int frame_at(int row, int column)
    {
        int number = -1;
        for (; column < platform::kMaxTextColumns; ++column) {
            const char c = cell(row, column);
            if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
                break;
            }
            number = (number < 0 ? 0 : number * 10) + (c - '0');
        }
        return number;
    }

    int error_beeps() const
    {
        int found = 0;
        for (const std::string& event : machine.events()) {
            found += event == "beep 50 1000" ? 1 : 0;
        }
        return found;
    }

    Script script{rt()};
};

}  // namespace verimont::app::explanation_test
