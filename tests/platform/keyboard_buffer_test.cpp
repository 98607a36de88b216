#include "platform/pc/keyboard_buffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace verimont::platform {
namespace {

constexpr KeyBytes kLetterA{{'a', 0}, 1};
constexpr KeyBytes kF10{{0, 68}, 2};

std::vector<int> drain(KeyboardBuffer& buffer)
{
    std::vector<int> bytes;
    while (!buffer.empty()) {
        bytes.push_back(buffer.pop());
    }
    return bytes;
}

TEST(KeyboardBuffer, GivesKeystrokesInOrderWithExtendedKeysAsTwoBytes)
{
    KeyboardBuffer buffer;
    EXPECT_TRUE(buffer.empty());
    buffer.push(kLetterA);
    buffer.push(kF10);
    buffer.push(KeyBytes{});  // a key without bytes adds nothing
    EXPECT_EQ(drain(buffer), (std::vector<int>{'a', 0, 68}));
}

TEST(KeyboardBuffer, KeepsTheCodeOfAnExtendedKeyWaitingAfterItsZero)
{
    KeyboardBuffer buffer;
    buffer.push(kF10);
    EXPECT_EQ(buffer.pop(), 0);
    EXPECT_FALSE(buffer.empty());
    EXPECT_EQ(buffer.pop(), 68);
    EXPECT_TRUE(buffer.empty());
}

TEST(KeyboardBuffer, LosesKeysTypedIntoAFullBufferAndTakesMoreOnceRead)
{
    // Given 15 keystrokes typed ahead, the last one extended
    KeyboardBuffer buffer;
    for (int key = 0; key < KeyboardBuffer::kCapacity - 1; ++key) {
        ASSERT_TRUE(buffer.push(KeyBytes{{static_cast<std::uint8_t>('A' + key), 0}, 1}));
    }
    ASSERT_TRUE(buffer.push(kF10));
    // When one more comes, it is lost
    EXPECT_FALSE(buffer.push(kLetterA));
    // Then reading one keystroke makes room for one more, behind the others
    EXPECT_EQ(buffer.pop(), 'A');
    EXPECT_TRUE(buffer.push(kLetterA));
    const std::vector<int> bytes = drain(buffer);
    ASSERT_EQ(bytes.size(), 16U);
    EXPECT_EQ(bytes.front(), 'B');
    EXPECT_EQ((std::vector<int>(bytes.end() - 3, bytes.end())), (std::vector<int>{0, 68, 'a'}));
    EXPECT_EQ(buffer.pop(), 0);  // reading an empty buffer gives 0 and changes nothing
    EXPECT_TRUE(buffer.empty());
}

}  // namespace
}  // namespace verimont::platform
