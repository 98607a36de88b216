// A fresh runtime over the test machine, with the two steps of a statement
// (load an operand text, run a command) and readers of variables by name.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/statements.h"
#include "runtime/declarations.h"
#include "runtime/operands.h"
#include "runtime/variables.h"
#include "support/machine.h"

namespace verimont::runtime {

class RuntimeTest : public ::testing::Test
{
  protected:
    // A statement, as the program writes it.
    template <typename... Arguments>
    void run(Arguments... arguments)
    {
        statements.run(arguments...);
    }

    // Declarations with the application's limits.
    void declare_numbers(const char* text) { run(DCLNUM, text, std::int16_t{100}); }
    void declare_strings(const char* text)
    {
        run(DCLSTR, text, std::int16_t{100}, std::int16_t{2000});
    }

    // The variable that `reference` denotes, looked up without a message.
    const Symbol& entry(const char* reference)
    {
        const Symbol* found = symbol_at(rt, find_symbol(rt, reference));
        EXPECT_NE(found, nullptr) << reference;
        static const Symbol kMissing{};
        return found != nullptr ? *found : kMissing;
    }
    std::int32_t value(const char* reference) { return entry(reference).value; }
    std::string text(const char* reference) { return string_text(rt, find_symbol(rt, reference)); }
    // Sets a string variable's text (cut to its declared length).
    void set_text(const char* reference, const char* value)
    {
        store_text(rt, find_symbol(rt, reference), value);
    }

    std::string output() const { return machine.output(); }

    testing::Machine machine;
    State& rt = machine.rt();
    app::Statements statements{machine.rt()};
};

// The not-found line as standard output carries it.
inline std::string not_found(const std::string& name)
{
    return " ERROR, " + name + " VARIABLE NOT FOUND\r\n";
}

}  // namespace verimont::runtime
