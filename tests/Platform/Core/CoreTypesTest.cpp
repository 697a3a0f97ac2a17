/*
 * Pins the integer widths at compile time and the value of INDEX_NONE at run time.
 */
#include "Platform/Core/CoreTypes.h"

#include <gtest/gtest.h>

TEST(CoreTypes, WidthsAreFixed)
{
	static_assert(sizeof(int8) == 1 && sizeof(int16) == 2 && sizeof(int32) == 4 && sizeof(int64) == 8);
	static_assert(sizeof(uint8) == 1 && sizeof(uint16) == 2 && sizeof(uint32) == 4 && sizeof(uint64) == 8);
	EXPECT_EQ(INDEX_NONE, -1);
}
