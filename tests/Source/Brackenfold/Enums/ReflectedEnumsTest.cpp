/*
 * Checks the enumerations through their reflected form: names, values, widths and registration.
 * Saved data and page text refer to enumerators by name or number, so a renamed, moved or
 * renumbered one shows up here. Single enumerations with gaps, aliases or wide flags get tests of
 * their own, and the last test walks the module's whole registration list.
 */
#include "Platform/Object/Reflection/Enum.h"
#include "Platform/Object/Reflection/Registry.h"
#include "Source/Brackenfold/BrackenfoldRegistrations.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Enums/BFDebugDrawMode.h"
#include "Source/Brackenfold/Enums/BFEnumPageText.h"
#include "Source/Brackenfold/Enums/BFFocusState.h"
#include "Source/Brackenfold/Enums/BFLineType.h"
#include "Source/Brackenfold/Enums/BFModelDisplayMode.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Enums/BFSelectionKeyType.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"
#include "Source/Brackenfold/Enums/BFSpaceTypeContributionsFlags.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"
#include "Source/Brackenfold/Enums/BFWallOffset.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace
{
// The widths that reflected members give the enumerations.
static_assert(std::is_same_v<std::underlying_type_t<EBFSelectionKeyType>, int32>);
static_assert(std::is_same_v<std::underlying_type_t<EBFSelectionState>, int32>);
static_assert(std::is_same_v<std::underlying_type_t<EBFPolylineAttributes>, uint64>);
static_assert(std::is_same_v<std::underlying_type_t<EBFLineType>, uint8>);
static_assert(std::is_same_v<std::underlying_type_t<EBFStructuralRole>, uint8>);

// Holding the reflected enum by pointer lets one table mix different enumerations.
struct FValueNameCase
{
	UEnum* Enum;
	int64 Value;
	const char* Name;
};

// Value to name takes the first enumerator with the value, so aliases and markers never show.
TEST(ReflectedEnums, ValueToNameTakesTheFirstEnumerator)
{
	// Camera mode 2 belongs to both Parallel and Max, and Parallel comes first. Display mode 2
	// does show Max, because no earlier enumerator has that value. Focus state 24 is a combination
	// with a name of its own.
	const FValueNameCase Cases[] = {
		{StaticEnum<EBFLineType>(), 4, "Solid"},
		{StaticEnum<EBFDebugDrawMode>(), 0, "Disabled"},
		{StaticEnum<EBFCameraMode>(), 2, "Parallel"},
		{StaticEnum<EBFFocusState>(), 24, "SiblingOfFocused"},
		{StaticEnum<EBFSelectionState>(), 1, "Hovered"},
		{StaticEnum<EBFSelectionState>(), 2, "Selected"},
		{StaticEnum<EBFSelectionKeyType>(), 11, "Unknown"},
		{StaticEnum<EBFModelDisplayMode>(), 2, "Max"},
	};
	for (const FValueNameCase& Case : Cases)
	{
		EXPECT_EQ(Case.Enum->GetNameStringByValue(Case.Value), Case.Name) << Case.Enum->GetName() << " " << Case.Value;
	}
	// Lookup by index still reaches every entry; with 44 of them, NONE sits at index 43.
	EXPECT_EQ(StaticEnum<EBFLineType>()->GetNameStringByIndex(StaticEnum<EBFLineType>()->NumEnums() - 1), "NONE");
}

TEST(ReflectedEnums, PageTextUpperCasesTheFirstLetterThenMatchesExactly)
{
	// Only the first letter is raised: "frameAssembly" becomes "FrameAssembly" and matches, while
	// "frameassembly" becomes "Frameassembly" and does not. Qualified names are refused, and so is
	// empty text, which has no letter to raise.
	EXPECT_EQ(BFEnumPageText::FromPageText<EBFAssemblyType>("frameAssembly"), EBFAssemblyType::FrameAssembly);
	EXPECT_EQ(BFEnumPageText::FromPageText<EBFAssemblyType>("FrameAssembly"), EBFAssemblyType::FrameAssembly);
	EXPECT_EQ(BFEnumPageText::FromPageText<EBFAssemblyType>("frameassembly"), std::nullopt);
	EXPECT_EQ(BFEnumPageText::FromPageText<EBFAssemblyType>("EBFAssemblyType::FrameAssembly"), std::nullopt);
	EXPECT_EQ(BFEnumPageText::FromPageText<EBFAssemblyType>(""), std::nullopt);
	EXPECT_EQ(BFEnumPageText::FromPageText<EBFStructuralRole>("beamToColumnMidspanConnector"),
		EBFStructuralRole::BeamToColumnMidspanConnector);

	// The way back lowers the first letter again, so the text can be read in once more. A number
	// without an enumerator gives empty text.
	EXPECT_EQ(BFEnumPageText::ToPageText(EBFAssemblyType::WallAssembly), "wallAssembly");
	EXPECT_EQ(BFEnumPageText::ToPageText(static_cast<EBFAssemblyType>(7)), "");
}

TEST(ReflectedEnums, PolylineAttributeSetsKeepTheirGaps)
{
	constexpr EBFPolylineAttributes Inputs = EBFPolylineAttributes::SpacePipelineInput |
		EBFPolylineAttributes::StructuralFramePipelineInput | EBFPolylineAttributes::DeckRegionPipelineInput;
	// 2883584 is 262144 + 524288 + 2097152, that is bits 18, 19 and 21. Bit 20 stays clear, so the
	// set is not a plain run of bits and must not be rebuilt as one.
	static_assert(static_cast<uint64>(EBFPolylineAttributes::AllPipelineInput) == 2883584);
	EXPECT_EQ(EBFPolylineAttributes::AllPipelineInput, Inputs);
	EXPECT_FALSE(EnumHasAnyFlags(EBFPolylineAttributes::AllPipelineInput,
		EBFPolylineAttributes::NonstructuralWallsPipelineInput | EBFPolylineAttributes::InterfloorBoundaryPipelineInput));

	// Shifting 1ull keeps the tested bit alone; the same shift on a signed 32-bit one would carry
	// its sign into the upper half when widened to 64 bits.
	EXPECT_TRUE(EnumHasAnyFlags(EBFPolylineAttributes::FacadeWallsVisibility, static_cast<EBFPolylineAttributes>(1ull << 31)));
	EXPECT_TRUE(EnumHasAllFlags(EBFPolylineAttributes::All, static_cast<EBFPolylineAttributes>(1ull << 31)));
	// All covers bits 0 to 31 and stops there, so bit 32 lies outside it.
	EXPECT_FALSE(EnumHasAnyFlags(EBFPolylineAttributes::All, static_cast<EBFPolylineAttributes>(1ull << 32)));
	EXPECT_TRUE(EnumHasAllFlags(EBFPolylineAttributes::AllVisibility, EBFPolylineAttributes::FacadeWallsVisibility));

	UEnum* Enum = StaticEnum<EBFPolylineAttributes>();
	// As a signed 64-bit number, -2147483648 has bits 31 to 63 set, and -8388608 has bits 23 to
	// 63. That is why AllVisibility contains FacadeWallsVisibility in the check above. All is
	// positive and keeps its upper half clear.
	EXPECT_EQ(Enum->GetValueByNameString("EBFPolylineAttributes::FacadeWallsVisibility"), -2147483648ll);
	EXPECT_EQ(Enum->GetValueByNameString("EBFPolylineAttributes::AllVisibility"), -8388608ll);
	EXPECT_EQ(Enum->GetValueByNameString("EBFPolylineAttributes::All"), 4294967295ll);
	// 32 is bit 5 on its own, one of the gaps, so no name comes back.
	EXPECT_EQ(Enum->GetNameStringByValue(32), "");
}

TEST(ReflectedEnums, SmallSetsAndOffsetsHaveTheirValues)
{
	EXPECT_EQ(static_cast<int32>(EBFFocusState::BeforeFocused | EBFFocusState::AfterFocused),
		static_cast<int32>(EBFFocusState::SiblingOfFocused));
	// No enumerator stands for zero here, so an empty set of contributions has no name to print.
	EXPECT_EQ(StaticEnum<EBFSpaceTypeContributionsFlags>()->GetNameStringByValue(0), "");
	EXPECT_EQ(static_cast<int32>(EBFSpaceTypeContributionsFlags::Any), 255);
	// The offsets are single bits, 1, 2 and 4, so a running index cannot be cast to one of them.
	EXPECT_EQ(static_cast<int32>(EBFWallOffset::Right), 1);
	EXPECT_EQ(static_cast<int32>(EBFWallOffset::Center), 2);
	EXPECT_EQ(static_cast<int32>(EBFWallOffset::Left), 4);
	EXPECT_EQ(StaticEnum<EBFCameraMode>()->GetValueByNameString("Max"), 2);
}

// Every enumeration of the module is a scoped enum under its own name in the main package; its
// enumerators carry the qualified name, and a Count marker equals the number before it.
TEST(ReflectedEnums, EveryModuleEnumerationIsRegisteredInFull)
{
	const auto& Enums = GetBrackenfoldRegistrations().Enums;
	// The count is fixed on purpose: adding or removing a reflected enumeration in the module has
	// to change this number too.
	EXPECT_EQ(Enums.size(), 52u);
	for (FEnumRegistrationInfo* Info : Enums)
	{
		UEnum* Enum = FClassRegistry::GetPrivateStaticEnum(*Info);
		// Adds the enumeration's name to any failure in this round of the loop, since the checks
		// below are the same for all of them.
		SCOPED_TRACE(Info->NativeName);
		EXPECT_EQ(Enum->GetName(), Info->NativeName);
		EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::EnumClass);
		// Index 0 is read next, so an enumeration without entries ends the test here, and the ones
		// after it are not looked at.
		ASSERT_GT(Enum->NumEnums(), 0);
		EXPECT_EQ(Enum->GetNameByIndex(0).ToString(), std::string(Info->NativeName) + "::" + Enum->GetNameStringByIndex(0));
		for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
		{
			if (Enum->GetNameStringByIndex(Index) == "Count")
			{
				// This holds when the entries before the marker number 0, 1, 2 and so on without
				// gaps: after three of them, Count is at index 3 and must be 3.
				EXPECT_EQ(Enum->GetValueByIndex(Index), Index);
			}
		}
	}
	EXPECT_EQ(StaticEnum<EBFLineType>()->NumEnums(), 44);
	EXPECT_EQ(StaticEnum<EBFStructuralRole>()->NumEnums(), 25);
}
}
