// Dimension text in feet and inches, the page's canvas item type, the object description, and the
// shared-document paths of the containers.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Enums/BFCanvasItemTypeText.h"
#include "Source/Brackenfold/Utils/BFCrdtUtils.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFUnitUtils.h"
#include "tests/Support/DataSampleProject.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
TEST(FeetAndInches, TextOfLengths)
{
	struct FCase
	{
		// In centimetres: 161.29 / 2.54 = 63.5 inches, which is 5 feet and 3 1/2 inches.
		float Length;
		const char* Expected;
	};
	// Fractions come out in lowest terms: 1.905 is 0.75 inch, or 6 eighths, written 3/4. The sign
	// follows the input and not the rounded count, so -0.01 keeps its minus although it rounds to
	// no eighths.
	const FCase Cases[] = {
		{30.48f, "1' 0\""},
		{161.29f, "5' 3 1/2\""},
		{0.3175f, "0' 0 1/8\""},
		{11.43f, "0' 4 1/2\""},
		{1.905f, "0' 0 3/4\""},
		{0.0f, "0' 0\""},
		{-2.54f, "-0' 1\""},
		{-0.01f, "-0' 0\""},
		// 1.7 eighths round to 2, a quarter (not down to 1); 1.4 to 1.
		{0.53975f, "0' 0 1/4\""},
		{0.4445f, "0' 0 1/8\""},
		// Half an eighth rounds up.
		{0.15875f, "0' 0 1/8\""},
		{std::numeric_limits<float>::infinity(), "NaN"},
		{-std::numeric_limits<float>::infinity(), "NaN"},
		{std::numeric_limits<float>::quiet_NaN(), "NaN"},
		// 10^9 cm: 3.15 * 10^9 eighths, past a 32-bit count.
		{1.0e9f, "32808400' 0\""},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(BFUnitUtils::FormatFeetAndInches(Case.Length).ToString(), Case.Expected) << Case.Length;
	}
	// Beyond a 64-bit count of eighths the count saturates instead of wrapping.
	const std::string Huge = BFUnitUtils::FormatFeetAndInches(3.0e38f).ToString();
	// The largest signed 64-bit count, about 9.22 * 10^18 eighths, is about 9.6 * 10^16 feet at 96
	// eighths to the foot, hence the leading 9.
	EXPECT_EQ(Huge.front(), '9') << Huge;
	EXPECT_EQ(BFUnitUtils::FormatFeetAndInches(-3.0e38f).ToString().front(), '-');
}

TEST(CanvasItemTypeText, FirstLetterUpperCasedThenLookedUp)
{
	struct FCase
	{
		std::string Text;
		uint8 Expected;
		const char* TextAfter;
	};
	// The text is changed even when the lookup fails: "circle" gives 255 and is still left as
	// "Circle".
	const FCase Cases[] = {
		{"polyline", 0, "Polyline"},
		{"Polyline", 0, "Polyline"},
		{"", 255, ""},
		{"circle", 255, "Circle"},
	};
	// Each case is copied because FromText writes to the string it is given, and the table is
	// const.
	for (FCase Case : Cases)
	{
		EXPECT_EQ(BFCanvasItemTypeText::FromText(Case.Text), Case.Expected) << Case.TextAfter;
		EXPECT_EQ(Case.Text, Case.TextAfter);
	}
}

class ContainerChangePaths : public testing::Test
{
protected:
	ContainerChangePaths()
	{
		// Rooted before anything is built in it, since garbage collection may take an object that
		// nothing refers to; the destructor removes the root again.
		Project->AddToRoot();
		Builder.MakeFrame();
		Building = Builder.MakeBuilding("Tower");
		KeyPlan = Builder.MakeKeyPlan(Building, "Typical", 0);
		// The level is given its key plan, so the building and the key plan have to exist by now.
		Level = Builder.MakeLevel(Building, "Level 1", KeyPlan);
	}
	~ContainerChangePaths() override { Project->RemoveFromRoot(); }

	// A segment without a key becomes "#", so it still takes up its position when two paths are
	// compared.
	static std::vector<std::string> Keys(const FBFCrdtChangePath& Path)
	{
		std::vector<std::string> Texts;
		for (const FBFCrdtPathSegment& Segment : Path.Segments)
		{
			Texts.push_back(Segment.Key.value_or("#"));
		}
		return Texts;
	}

	FBFRecordedReports Reports;
	UBFProjectData* Project = NewObject<UBFProjectData>();
	// Holds a reference to the project, so it must stay declared after Project: members are
	// initialised in order of declaration.
	BFDataSample::FBuilder Builder{*Project};
	UBFBuildingData* Building = nullptr;
	UBFKeyPlanData* KeyPlan = nullptr;
	UBFLevelData* Level = nullptr;
};

TEST_F(ContainerChangePaths, KeyPlansAndBuildingsHaveTheirOwnPathsAndNothingElseHasOne)
{
	const std::optional<FBFCrdtChangePath> BuildingPath = BFCrdtUtils::GetContainerChangePath(Building);
	ASSERT_TRUE(BuildingPath.has_value());
	const std::vector<std::string> BuildingKeys = Keys(*BuildingPath);
	// Guards the next line, where size() - 2 is unsigned and would wrap for a shorter path.
	ASSERT_GE(BuildingKeys.size(), 2u);
	EXPECT_EQ(BuildingKeys[BuildingKeys.size() - 2], "buildingDesigns");
	EXPECT_EQ(BuildingKeys.back(), Building->GetObjectId().ToString());

	const std::optional<FBFCrdtChangePath> KeyPlanPath = BFCrdtUtils::GetContainerChangePath(KeyPlan);
	ASSERT_TRUE(KeyPlanPath.has_value());
	// A key plan's path is its building's path with two more keys, so the whole of it is compared,
	// head included.
	std::vector<std::string> Expected = BuildingKeys;
	Expected.push_back("keyPlans");
	Expected.push_back(KeyPlan->GetObjectId().ToString());
	EXPECT_EQ(Keys(*KeyPlanPath), Expected);
	EXPECT_TRUE(Reports.Take().empty());

	// Run twice to show that the failure is reported on each call and not just the first; the
	// single entry expected each time also shows that Take empties the record.
	for (int32 Call = 1; Call <= 2; ++Call)
	{
		EXPECT_FALSE(BFCrdtUtils::GetContainerChangePath(Level).has_value());
		EXPECT_EQ(Reports.Take(), (std::vector<std::string>{"Failed Assertion (BFCrdtUtils @Line 40) :Unexpected Code Entry"})) << Call;
	}
	EXPECT_FALSE(BFCrdtUtils::GetContainerChangePath(nullptr).has_value());
	EXPECT_EQ(Reports.Take().size(), 1u);
}

TEST_F(ContainerChangePaths, ObjectDescriptionNamesTheObjectItsClassAndItsId)
{
	EXPECT_EQ(BFDataUtils::DescribeDataObject(Building),
		"Object \"" + Building->GetName() + "\" (BFBuildingData) (" + Building->GetObjectId().ToString() + ")");
	// 32 hexadecimal digits, without hyphens or braces.
	EXPECT_EQ(Building->GetObjectId().ToString().size(), 32u);
}
} // namespace
