// Deterministic GUID derivation: vectors worked out by hand from the lookup2 mix, and the
// packing rules of HashString.
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

const FGuid Zero;
const FGuid Sample(0x01234567u, 0x89ABCDEFu, 0xDEADBEEFu, 0x0BADF00Du);

TEST(GuidUtils, MixSeedOfZero)
{
	// The four equal lanes come out equal, and a seed of 0 still changes them, so seeding with 0
	// is not the same as giving no seed.
	EXPECT_EQ(FBFGuidUtils::MixSeed(Zero, 0), FGuid(0xBD49D10Du, 0xBD49D10Du, 0xBD49D10Du, 0xBD49D10Du));
}

TEST(GuidUtils, HashStringVectors)
{
	struct FCase
	{
		const char* Name;
		FGuid Base;
		std::u16string Text;
		// Without a value the seed step is skipped altogether.
		std::optional<uint32> Seed;
		FGuid Expected;
	};
	// In the first row each of the three units lands in its own lane, A to C, and lane D stays
	// zero because no unit reaches it.
	const FCase Cases[] = {
		{"abc", Zero, u"abc", std::nullopt, FGuid(0x5E7DBBA9u, 0x774DF89Eu, 0x3CAB1E9Bu, 0x00000000u)},
		{"empty text keeps the base", Sample, u"", std::nullopt, Sample},
		{"empty text with a seed", Sample, u"", 7u, FBFGuidUtils::MixSeed(Sample, 7u)},
		{"seed is mixed in last", Zero, u"abc", 9u, FBFGuidUtils::MixSeed(FGuid(0x5E7DBBA9u, 0x774DF89Eu, 0x3CAB1E9Bu, 0), 9u)},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FBFGuidUtils::HashString(Case.Base, std::u16string_view(Case.Text), Case.Seed), Case.Expected) << Case.Name;
	}
}

TEST(GuidUtils, ShortTextsLeaveEmptyBucketsAlone)
{
	for (const std::u16string Text : {u"a", u"ab", u"abc"})
	{
		const FGuid Hashed = FBFGuidUtils::HashString(Sample, std::u16string_view(Text));
		EXPECT_EQ(Hashed.D, Sample.D) << Text.size();
		// Units are dealt to the four lanes in turn, so the lanes from the text's length upward
		// get none and must keep the base's value: for "ab" those are C and D.
		for (size_t Lane = Text.size(); Lane < 4; ++Lane)
		{
			EXPECT_EQ(Hashed[static_cast<int32>(Lane)], Sample[static_cast<int32>(Lane)]);
		}
		EXPECT_NE(Hashed.A, Sample.A);
	}
}

TEST(GuidUtils, HighSecondUnitCoversTheFirstUnitOfItsWord)
{
	// Units 0 and 4 share bucket 0's first word; 0x8000 at position 4 sign-extends over unit 0.
	const std::u16string First = std::u16string(u"axyz") + char16_t(0x8000);
	// The two texts differ only in their first unit, so equal hashes mean that this unit was
	// overwritten.
	const std::u16string Second = std::u16string(u"bxyz") + char16_t(0x8000);
	EXPECT_EQ(FBFGuidUtils::HashString(Zero, std::u16string_view(First)), FBFGuidUtils::HashString(Zero, std::u16string_view(Second)));
	// Below 0x8000 the first unit still counts.
	const std::u16string Third = std::u16string(u"axyz") + char16_t(0x7FFF);
	// 0x7FFF is the largest unit without the sign bit, so the pair of checks pins both sides of
	// the limit.
	const std::u16string Fourth = std::u16string(u"bxyz") + char16_t(0x7FFF);
	EXPECT_NE(FBFGuidUtils::HashString(Zero, std::u16string_view(Third)), FBFGuidUtils::HashString(Zero, std::u16string_view(Fourth)));
}

TEST(GuidUtils, Utf8TextHashesItsUtf16Units)
{
	// The accented letter takes two bytes but one UTF-16 unit, and the last character four bytes
	// but two units. Hashing the 25 bytes directly would differ from hashing the 22 units.
	const std::string Utf8 = "projectCameraViews \xC3\xA9\xF0\x9F\x98\x80";
	const std::u16string Utf16 = u"projectCameraViews \u00E9\U0001F600";
	EXPECT_EQ(FBFGuidUtils::HashString(Sample, Utf8), FBFGuidUtils::HashString(Sample, std::u16string_view(Utf16)));
	EXPECT_EQ(FBFGuidUtils::HashString(Sample, "transform", 3u), FBFGuidUtils::HashString(Sample, std::u16string_view(u"transform"), 3u));
}

TEST(GuidUtils, CombineAndCombineAll)
{
	const FGuid Other(1, 2, 3, 4);
	// The order of the arguments matters. CombineAll therefore folds from the left, with the first
	// element as the start value: none gives the zero GUID, and one comes back unchanged.
	EXPECT_NE(FBFGuidUtils::Combine(Sample, Other), FBFGuidUtils::Combine(Other, Sample));
	EXPECT_EQ(FBFGuidUtils::CombineAll({}), Zero);
	EXPECT_EQ(FBFGuidUtils::CombineAll({Sample}), Sample);
	EXPECT_EQ(FBFGuidUtils::CombineAll({Sample, Other}), FBFGuidUtils::Combine(Sample, Other));
	EXPECT_EQ(FBFGuidUtils::CombineAll({Sample, Other, Zero}), FBFGuidUtils::Combine(FBFGuidUtils::Combine(Sample, Other), Zero));
	// Lane by lane: lane A of the result depends only on lanes A.
	EXPECT_EQ(FBFGuidUtils::Combine(Sample, Other).A, FBFGuidUtils::Combine(FGuid(Sample.A, 0, 0, 0), FGuid(Other.A, 9, 9, 9)).A);
}

} // namespace
