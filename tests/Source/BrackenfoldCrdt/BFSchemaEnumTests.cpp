// The enumeration string tables and their conversions.
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaEnums.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaValueWrappers.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFStructuralParameter.h"

#include <gtest/gtest.h>

#include <string>

using namespace BFSchema;

TEST(BFSchemaEnum, ReadingIgnoresAsciiCaseOnlyAndFallsBackToZero)
{
	struct FCase
	{
		const char* Text;
		int32 Expected;
	};
	// The numbers pin the values behind the texts. The whole text must match: "c" is 27 but "cm"
	// is 0, and " cm" is not trimmed, so it gets 0 as an unknown text.
	const FCase NativeUnits[] = {
		{"MPA", 20}, {"mpa", 20}, {"kn", 13}, {"KN", 13}, {"n", 12}, {"c", 27}, {"C", 27}, {"cm", 0}, {"F", 28},
		{"", 0}, {" cm", 0}, {"furlong", 0}};
	for (const FCase& Case : NativeUnits)
	{
		EXPECT_EQ(static_cast<int32>(ENativeUnitFromString(Case.Text)), Case.Expected) << Case.Text;
	}

	EXPECT_EQ(EStructuralRoleFromString("ColumnToBeamConnector"), EStructuralRole::ColumnToBeamConnector);
	// Hyphens are not skipped, so this text names no role and gives the fallback Column. In "r-2"
	// below the hyphen belongs to the table's own string.
	EXPECT_EQ(EStructuralRoleFromString("column-to-beam-connector"), EStructuralRole::Column);
	EXPECT_EQ(ECodeClassificationFromString("r-2"), ECodeClassification::R2);
	EXPECT_EQ(EnumFromString<EProjectStatus>("construction documentation"), EProjectStatus::ConstructionDocumentation);
	EXPECT_EQ(EPolylineRoleFromString("DECKPARTITION"), EPolylineRole::DeckPartition);
	EXPECT_EQ(EVisibilityLayerNameFromString("FacadeWalls"), EVisibilityLayerName::FacadeWalls);
	EXPECT_EQ(ELoadCategoryFromString("liveroofnonreducible"), ELoadCategory::LiveRoofNonreducible);
	// Characters beyond ASCII must match exactly: a Kelvin sign is no "K".
	EXPECT_EQ(ENativeUnitFromString("\xE2\x84\xAAN"), ENativeUnit::Cm);

	// Starts as true so that the failed read has to clear it. The flag is needed because the
	// fallback DPlus is itself a valid face and the result alone cannot show a failure.
	bool bMatched = true;
	EXPECT_EQ(EnumFromString<EExposedFace>("x", &bMatched), EExposedFace::DPlus);
	EXPECT_FALSE(bMatched);
	EXPECT_EQ(EnumFromString<EExposedFace>("W-", &bMatched), EExposedFace::WMinus);
	EXPECT_TRUE(bMatched);
}

TEST(BFSchemaEnum, WritingOutOfRangeGivesTheFirstString)
{
	EXPECT_EQ(EnumToString(static_cast<EUnitDimension>(9)), "mass");
	// The 29 units have the values 0 to 28, so 29 is the first one past the end; -1 checks the
	// other side. Neither may index outside the table.
	EXPECT_EQ(ENativeUnitToString(static_cast<ENativeUnit>(29)), "cm");
	EXPECT_EQ(ENativeUnitToString(static_cast<ENativeUnit>(-1)), "cm");
	EXPECT_EQ(ECodeClassificationToString(static_cast<ECodeClassification>(26)), "A-1");
	EXPECT_EQ(EStructuralRoleToString(EStructuralRole::FloorToContinuousWallConnector), "floorToContinuousWallConnector");
	EXPECT_EQ(ENativeUnitToString(ENativeUnit::KPa), "kPa");
	EXPECT_EQ(EnumToString(EBudgetCategory::MarketRate), "Market Rate");
}

TEST(BFSchemaEnum, TablesHaveTheirSizesAndNoTwoStringsDifferByCaseAlone)
{
	// These counts change with the tables: a row added or removed there must be matched here, and
	// it moves the first out-of-range value used in the tests above and below.
	EXPECT_EQ(EnumCount<EStructuralRole>(), 23);
	EXPECT_EQ(EnumCount<ENativeUnit>(), 29);
	EXPECT_EQ(EnumCount<EBFStructuralParameter>(), 23);
	EXPECT_EQ(EnumCount<ECodeClassification>(), 26);
	EXPECT_EQ(EnumCount<EVisibilityLayerName>(), 15);
	EXPECT_EQ(EnumCount<EPolylineRole>(), 11);
	EXPECT_EQ(EnumCount<ELoadCategory>(), 10);
	EXPECT_EQ(EnumCount<ETakedownMessageCode>(), 8);

	// Every string reads back as its own value, so the first-match rule never shadows a row.
	for (int32 Value = 0; Value < EnumCount<ENativeUnit>(); ++Value)
	{
		// The case is changed before reading, so "kPa" is looked up as "KPA". Two rows equal but
		// for case would make the later one read back as the earlier value.
		const std::string Upper = FStringUtils::ToUpper(EnumToString(static_cast<ENativeUnit>(Value)));
		EXPECT_EQ(static_cast<int32>(ENativeUnitFromString(Upper)), Value) << Upper;
	}
	for (int32 Value = 0; Value < EnumCount<EStructuralRole>(); ++Value)
	{
		// Lower case is the useful direction here, as the role names have capitals inside, such as
		// "floorToContinuousWallConnector".
		const std::string Lower = FStringUtils::ToLower(EStructuralRoleToString(static_cast<EStructuralRole>(Value)));
		EXPECT_EQ(static_cast<int32>(EStructuralRoleFromString(Lower)), Value) << Lower;
	}
}

TEST(BFSchemaEnum, StructuralParameterNames)
{
	EXPECT_TRUE(IsStructuralParameterName("NumPurlins"));
	EXPECT_TRUE(IsStructuralParameterName("doubleBeamDistance"));
	EXPECT_FALSE(IsStructuralParameterName("purlins"));
	EXPECT_FALSE(IsStructuralParameterName(""));
	EXPECT_EQ(StructuralParameterFromString("PANELWIDTH"), EBFStructuralParameter::PanelWidth);
	// An unknown name becomes Area, which is also a real parameter. IsStructuralParameterName is
	// what tells the two apart, so it has to be asked before the result is relied on.
	EXPECT_EQ(StructuralParameterFromString("purlins"), EBFStructuralParameter::Area);
	EXPECT_EQ(StructuralParameterToString(EBFStructuralParameter::NotchType), "notchType");
	// With 23 parameters the last value is 22, so 23 is one past the end and gives the first
	// string.
	EXPECT_EQ(StructuralParameterToString(static_cast<EBFStructuralParameter>(23)), "area");
}

TEST(BFSchemaEnum, WrappersCarryTheValuesOfTheirTables)
{
	// A wrapper holds a plain number that Get turns into the enumeration, so the numbers here are
	// places in the string tables: 2 is "goalpost" and 1 is "deck". Reordering a table would
	// change what such numbers mean.
	EXPECT_EQ(EnumToString(NotchTypeWrapper{2}.Get()), "goalpost");
	EXPECT_EQ(EnumToString(AssemblyTypeWrapper{1}.Get()), "deck");
	EXPECT_EQ(EnumToString(DimensionalityWrapper{7}.Get()), "zero");
}
