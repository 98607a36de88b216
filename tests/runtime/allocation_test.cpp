// Commands allocate nothing: every allocation of this test program is
// counted (support/counting), and a batch of statements of
// every command is run between two readings of the count.
#include "app/declarations.h"
#include "clock/clock.h"
#include "runtime/conditions.h"
#include "runtime/numeric_commands.h"
#include "runtime/string_commands.h"
#include "runtime_fixture.h"
#include "support/counting/allocation_count.h"

namespace verimont::runtime {
namespace {

using Allocations = RuntimeTest;

TEST_F(Allocations, NoCommandAllocates)
{
    const long before = testing::allocation_count();
    app::declare_variables(machine.rt());
    for (int round = 0; round < 20; ++round) {
        run(SETNUM, "12345,X,ITEM");
        run(COMPUT, "REMAIN,1800,X,100,/,-,60,/,1,+");
        run(INCNUM, "ITEM,ROW");
        run(DECNUM, "COL");
        run(SETSTR, "S,\"C\"");
        run(IFTEST, "S,<,\"A\",|,S,>,\"E\"", kPlainForm);
        run(IFTEST, "MAN500,X,=,0", kJumpForm);
        test_condition(rt, "REMAIN,<=,5,&,BEEPED,=,0,|,REMAIN,=,0");
        run(SETSTR, "DUMMY,\"Number correct: \",DUM3,\".  \",S,\"!\",TITLE");
        run(PUTSTR, "RESPAR,TEMPAR,99");
        run(SUBSTR, "TEMPAR,RESPAR,99,128");
        run(NUMSTR, "DUM2,ROW");
        run(STRNUM, "N,DUM2");
        run(clock::GETTIM, "STIME");
        run(clock::GETTIM, "TIME");
        run(clock::ELAPSE, "STIME,TIME,X");
        run(clock::PAUSE, "1");
    }
    const long during = testing::allocation_count() - before;
    EXPECT_EQ(during, 0);
    EXPECT_EQ(value("REMAIN"), 28);
    EXPECT_EQ(value("N"), 20);
    EXPECT_EQ(rt.last_result, 0);
    // The counter does count: this test's own strings allocate.
    const long probe = testing::allocation_count();
    const std::string* counted = new std::string(100, 'x');
    EXPECT_GT(testing::allocation_count(), probe);
    EXPECT_EQ(counted->size(), 100u);
    delete counted;
    EXPECT_EQ(output(), "");
}

}  // namespace
}  // namespace verimont::runtime
