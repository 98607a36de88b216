// The one way a statement of the script is written.
//
// A statement makes one operand text current and runs one command on it:
//
//     run(DISPLY, "4,5,6,0,H,14,799");            a command
//     run(DCLNUM, "-32000,32000,X", 100);         ... with its plain arguments
//     draw(draw_cell_box, "BOXROW,BOXCOL,2,7");   a drawing operation: the operands' values
//     if (test("X,=,0"))                          IFTEST's plain form
//     if (jump("MAN500,X,=,0"))                   its jump form, the label kept in the text
//     if (call("DISANS,MODE,!=,\"P\""))           its call form, the routine kept in the text
//     switch (select("X,MAN100,MAN200,MAN300"))   the position 1 ... n, or 0 outside the list
//     input(INPNUM, "1,0,2,X,Y,7,0,Y");           an input command, then the function-key step
//
// The program, the statement runner and the tests all write statements this
// way. The function-key step is the program's own (F10 ends it, F4 leaves
// the current section); `input` runs it through the hooks given at
// construction, so that a test or the runner chooses what the keys do.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

#include "graphics/operand_calls.h"
#include "graphics/state.h"
#include "runtime/conditions.h"
#include "runtime/operands.h"

namespace verimont::app {

// The input commands' escape results that the function-key step acts on.
inline constexpr std::int16_t kQuitResult = -10;
inline constexpr std::int16_t kNextSectionResult = -4;

class Statements
{
  public:
    explicit Statements(graphics::State& rt) : rt_(rt) {}

    graphics::State& rt() { return rt_; }

    // A command on `text`, with its plain arguments; gives what it gives.
    // The command takes its own layer's level of the state.
    template <typename Level, typename Result, typename... Plain, typename... Arguments>
    Result run(Result (*command)(Level&, Plain...), const char* text, Arguments... plain)
    {
        static_assert(std::derived_from<graphics::State, Level>,
                      "a command takes a level of the program's state");
        static_assert(sizeof...(Plain) == sizeof...(Arguments),
                      "a command takes exactly its plain arguments");
        runtime::load_operands(rt_, text);
        return command(rt_, static_cast<Plain>(plain)...);
    }

    // A drawing operation on the numeric values of the operands of `text`.
    template <typename... Values>
    void draw(void (*operation)(graphics::State&, Values...), const char* text)
    {
        runtime::load_operands(rt_, text);
        graphics::call_with_operand_values(rt_, operation);
    }

    // IFTEST in its three forms: true when the condition holds.
    bool test(const char* text) { return run(runtime::IFTEST, text, runtime::kPlainForm) == 1; }
    bool jump(const char* text) { return run(runtime::IFTEST, text, runtime::kJumpForm) == 1; }
    bool call(const char* text) { return run(runtime::IFTEST, text, runtime::kCallForm) == 1; }

    // The value of operand 0 of `text` (a variable's value, for what the
    // program hands its host).
    std::int32_t value_of(const char* text)
    {
        runtime::load_operands(rt_, text);
        return runtime::operand_value(rt_, 0);
    }

    // The text of operand 0 of `text` (a string variable's text, for what
    // the program hands its host).
    std::string string_of(const char* text)
    {
        runtime::load_operands(rt_, text);
        return std::string(runtime::operand_string_view(rt_, 0));
    }

    // A selector: the value v of operand 0 when operand v names an entry of
    // the list after it (1 = the first), else 0.
    int select(const char* text);

    // An input command, then the function-key step on its result.
    std::int16_t input(std::int16_t (*command)(screen::State&), const char* text)
    {
        const std::int16_t result = run(command, text);
        function_key_step(result);
        return result;
    }

  protected:
    // The function-key step: -10 quits, -4 leaves the section; other
    // results do nothing. The program overrides both.
    virtual void quit() {}
    virtual void next_section() {}

  private:
    void function_key_step(std::int16_t result);

    graphics::State& rt_;
};

}  // namespace verimont::app
