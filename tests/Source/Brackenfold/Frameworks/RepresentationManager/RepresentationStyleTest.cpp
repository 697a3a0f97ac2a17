// The style record's hash: set parts only, combined in their fixed order.
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyle.h"

#include <gtest/gtest.h>

TEST(RepresentationStyleHash, OnlySetPartsCountInTheirOrder)
{
	EXPECT_EQ(GetTypeHash(FBFRepresentationStyle()), 0u);

	FBFRepresentationStyle Style;
	Style.Role = EBFStructuralRole::Column;
	// Folding into a running hash of 0 makes the xor and both shift terms drop out, which leaves
	// the part's own hash, 1 for Column, plus the constant.
	const uint32 RoleOnly = 1u + 0x9E3779B9u;
	EXPECT_EQ(GetTypeHash(Style), RoleOnly);

	const FGuid Level(0x11, 0x22, 0x33, 0x44);
	Style.LevelIds = {Level};
	// The id list is hashed from 0 by itself first, then folded in as one part.
	const uint32 Levels = GetTypeHash(Level) + 0x9E3779B9u;
	EXPECT_EQ(GetTypeHash(Style), RoleOnly ^ (Levels + 0x9E3779B9u + (RoleOnly << 6) + (RoleOnly >> 2)));

	FBFRepresentationStyle Stale = Style;
	// A reset optional may still hold its old bytes, so neither equality nor the hash may read
	// them.
	Stale.bIsNotched = true;
	Stale.bIsNotched.reset();
	Stale.DesignOptionId = FGuid(9, 9, 9, 9);
	Stale.DesignOptionId.reset();
	EXPECT_EQ(Stale, Style);
	EXPECT_EQ(GetTypeHash(Stale), GetTypeHash(Style));
}
