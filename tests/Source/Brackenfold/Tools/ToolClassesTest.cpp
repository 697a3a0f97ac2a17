// The tool classes as the engine sees them: their registered names, bases, interfaces and
// reflected members, what a new tool starts with, and the planes and layers each one answers.
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Properties/Property.h"
#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Tools/BFBaseDragPlacementTool.h"
#include "Source/Brackenfold/Tools/BFBaseDrawingTool.h"
#include "Source/Brackenfold/Tools/BFCrossSectionTool.h"
#include "Source/Brackenfold/Tools/BFGuideTool.h"
#include "Source/Brackenfold/Tools/BFJoinTool.h"
#include "Source/Brackenfold/Tools/BFMarqueeSelectTool.h"
#include "Source/Brackenfold/Tools/BFMeasureTool.h"
#include "Source/Brackenfold/Tools/BFMirrorTool.h"
#include "Source/Brackenfold/Tools/BFMoveTool.h"
#include "Source/Brackenfold/Tools/BFPartitionTool.h"
#include "Source/Brackenfold/Tools/BFPerimeterDrawingTool.h"
#include "Source/Brackenfold/Tools/BFPointEditTool.h"
#include "Source/Brackenfold/Tools/BFPolyLineDrawTool.h"
#include "Source/Brackenfold/Tools/BFRotateTool.h"
#include "Source/Brackenfold/Tools/BFScaleTool.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "Source/Brackenfold/Tools/BFSpineDrawingTool.h"
#include "Source/Brackenfold/Tools/BFSplitTool.h"
#include "Source/Brackenfold/Tools/BFStampTool.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	using ELayer = EBFVisibilityLayerName;
	using EPlane = EBFSelectionPlaneMode;

	// What reflection is expected to say about one class. The registration test reads every field,
	// while the creation test needs only Class, Name and bAbstract.
	struct FToolRow
	{
		UClass* Class;
		const char* Name;
		UClass* Super;
		bool bAbstract;
		bool bKeyPlanEffecting;
		// Covers an interface taken over from a base as well as one the class adds. The drawing
		// tools repeat the true of BFBaseDrawingTool, while BFPartitionTool has it although its
		// base does not.
		bool bAssemblyPlacing;
		// Lists only what the class declares itself. BFGuideTool has an empty list although it
		// inherits CurrentNode and the rest from BFBaseDrawingTool; naming an inherited member
		// here would fail the owner check.
		std::vector<const char*> Members;
	};

	// The table is built on the first call and not during static initialisation, so the
	// StaticClass calls run once the program is up. It lives as long as the process, which keeps
	// the returned reference valid.
	const std::vector<FToolRow>& ToolRows()
	{
		static const std::vector<FToolRow> Rows = {
			{UBFTool::StaticClass(), "BFTool", UObject::StaticClass(), false, false, false, {}},
			{UBFBaseDragPlacementTool::StaticClass(), "BFBaseDragPlacementTool", UBFTool::StaticClass(), true, false, false,
				{"PreviewDataObject", "BaseInferencePoint", "DragKeyPlan"}},
			{UBFMeasureTool::StaticClass(), "BFMeasureTool", UBFBaseDragPlacementTool::StaticClass(), false, false, false,
				{"CurrentLengthMeasureData", "CurrentAngleMeasureData", "CurrentInferencePoint"}},
			{UBFPartitionTool::StaticClass(), "BFPartitionTool", UBFBaseDragPlacementTool::StaticClass(), false, false, true,
				{"LeftLengthMeasureData", "RightLengthMeasureData", "AngleMeasureData"}},
			{UBFStampTool::StaticClass(), "BFStampTool", UBFBaseDragPlacementTool::StaticClass(), false, true, false,
				{"PreviousStampPositions", "CurrentStampDimensionsData"}},
			{UBFBaseDrawingTool::StaticClass(), "BFBaseDrawingTool", UBFTool::StaticClass(), true, false, true,
				{"CurrentNode", "bIsAxisLocked", "PrevLengthMeasureData", "AngleMeasureData", "AxisInferencePoint",
					"SnappedLineStartWidget", "SnappedLineEndWidget"}},
			{UBFGuideTool::StaticClass(), "BFGuideTool", UBFBaseDrawingTool::StaticClass(), false, false, true, {}},
			{UBFPerimeterDrawingTool::StaticClass(), "BFPerimeterDrawingTool", UBFBaseDrawingTool::StaticClass(), false, false, true,
				{"NextLengthMeasureData"}},
			{UBFPolyLineDrawTool::StaticClass(), "BFPolyLineDrawTool", UBFBaseDrawingTool::StaticClass(), false, false, true, {}},
			{UBFSpineDrawingTool::StaticClass(), "BFSpineDrawingTool", UBFBaseDrawingTool::StaticClass(), false, false, true,
				{"SpineNodes"}},
			{UBFCrossSectionTool::StaticClass(), "BFCrossSectionTool", UBFTool::StaticClass(), false, false, false, {}},
			{UBFJoinTool::StaticClass(), "BFJoinTool", UBFTool::StaticClass(), false, false, false, {}},
			{UBFMarqueeSelectTool::StaticClass(), "BFMarqueeSelectTool", UBFTool::StaticClass(), false, false, false, {}},
			{UBFMirrorTool::StaticClass(), "BFMirrorTool", UBFTool::StaticClass(), false, true, false,
				{"FirstInferencePoint", "SecondInferencePoint", "MirrorSelection", "MirroringClipboard"}},
			{UBFMoveTool::StaticClass(), "BFMoveTool", UBFTool::StaticClass(), false, true, false,
				{"InitialStateBackupForExtrusionOrCopy", "InitialObjectOuterBackupForCopy", "Copies", "FirstNodeOffset", "SecondNodeOffset",
					"LengthMeasureData"}},
			{UBFPointEditTool::StaticClass(), "BFPointEditTool", UBFTool::StaticClass(), false, false, false,
				{"PrevLengthMeasureData", "NextLengthMeasureData"}},
			{UBFRotateTool::StaticClass(), "BFRotateTool", UBFTool::StaticClass(), false, true, false,
				{"AngleMeasureData", "InferencePoint"}},
			{UBFScaleTool::StaticClass(), "BFScaleTool", UBFTool::StaticClass(), false, true, false,
				{"LengthMeasureData", "InferencePoint"}},
			{UBFSelectTool::StaticClass(), "BFSelectTool", UBFTool::StaticClass(), false, false, false, {}},
			{UBFSplitTool::StaticClass(), "BFSplitTool", UBFTool::StaticClass(), false, false, false,
				{"PrevLengthMeasureData", "NextLengthMeasureData"}},
		};
		return Rows;
	}

	class ToolClasses : public FBFModelTestFixture
	{
	protected:
		// The tool gets the controller's ToolsManager as its outer but is not started, so the
		// tests see it just as its constructor left it.
		template <typename ToolType> ToolType* Make() { return NewObject<ToolType>(Controller()->ToolsManager); }
	};

	// Exposes a new drawing tool's reflected start values.
	class UToolsTestGuideTool : public UBFGuideTool
	{
		// Gives the subclass a reflected class of its own, so that NewObject can make it. It needs
		// the matching IMPLEMENT_CLASS after the namespace.
		DECLARE_CLASS(UToolsTestGuideTool, UBFGuideTool)

	public:
		// These members are protected, so only a subclass can read them. They are folded into one
		// answer: a single pointer that is not null, or a locked axis, makes it false.
		bool HasStartValues() const
		{
			return CurrentNode == nullptr && !bIsAxisLocked && PrevLengthMeasureData == nullptr && AngleMeasureData == nullptr
				&& AxisInferencePoint == nullptr && SnappedLineStartWidget == nullptr && SnappedLineEndWidget == nullptr;
		}
	};
}

// Registered under a script package of its own, apart from the "/Script/Brackenfold" path where
// the registration test looks up the real tools.
IMPLEMENT_CLASS(UToolsTestGuideTool, "/Script/BrackenfoldTests") {}

TEST_F(ToolClasses, EachToolRegistersUnderItsNameWithItsBaseInterfacesAndMembers)
{
	for (const FToolRow& Row : ToolRows())
	{
		// The registered name drops the leading U of the C++ class: UBFTool is looked up as
		// "/Script/Brackenfold.BFTool".
		const std::string Path = std::string("/Script/Brackenfold.") + Row.Name;
		// Compares pointers, so the path must lead to the very class object that StaticClass
		// returns, not merely to one of the same name.
		EXPECT_EQ(StaticFindObject(UClass::StaticClass(), nullptr, Path), Row.Class) << Path;
		EXPECT_EQ(Row.Class->GetSuperClass(), Row.Super) << Row.Name;
		EXPECT_EQ(Row.Class->HasAnyClassFlags(CLASS_Abstract), Row.bAbstract) << Row.Name;
		EXPECT_EQ(Row.Class->ImplementsInterface(UBFKeyPlanEffectingTool::StaticClass()), Row.bKeyPlanEffecting) << Row.Name;
		EXPECT_EQ(Row.Class->ImplementsInterface(UBFAssemblyPlacingTool::StaticClass()), Row.bAssemblyPlacing) << Row.Name;
		for (const char* Member : Row.Members)
		{
			const FProperty* Property = Row.Class->FindPropertyByName(FName(Member));
			// The next two checks read through the pointer, so a missing member ends the whole
			// test here and the remaining rows are not looked at.
			ASSERT_NE(Property, nullptr) << Row.Name << "::" << Member;
			// The lookup by name can also find a member of a base class. Checking the owner makes
			// moving a member up or down the hierarchy show as a failure.
			EXPECT_EQ(Property->GetOwnerClass(), Row.Class) << Row.Name << "::" << Member << " is the class's own";
			EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_Protected)) << Row.Name << "::" << Member;
		}
	}
	for (const char* Interface : {"BFKeyPlanEffectingTool", "BFAssemblyPlacingTool"})
	{
		// The result is null both when nothing has this path and when the object found is no
		// class; the assertion after it catches either case.
		const UClass* Class =
			Cast<UClass>(StaticFindObject(UClass::StaticClass(), nullptr, std::string("/Script/Brackenfold.") + Interface));
		ASSERT_NE(Class, nullptr) << Interface;
		EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Interface | CLASS_Abstract)) << Interface;
	}
}

TEST_F(ToolClasses, OnlyTheConcreteToolsCanBeMade)
{
	for (const FToolRow& Row : ToolRows())
	{
		// Asked for as a plain UObject with the class given at run time, since the type is known
		// only from the row. An abstract class gives null instead of an object.
		UObject* Tool = NewObject<UObject>(Controller()->ToolsManager, Row.Class);
		// Works in both directions: the two abstract bases must give null, and every other row
		// must give a tool.
		EXPECT_EQ(Tool == nullptr, Row.bAbstract) << Row.Name;
	}
}

TEST_F(ToolClasses, ANewToolHoldsTheStartingValuesOfItsInputs)
{
	// The guide tool stands in for the drawing tools here, through the subclass that can read its
	// protected members.
	UToolsTestGuideTool* Drawing = Make<UToolsTestGuideTool>();
	EXPECT_TRUE(Drawing->HasStartValues());
	EXPECT_FALSE(Drawing->bLengthConstraintActive);
	// The constraint holds a value although its flag is off, so the flag and the number have to be
	// read together: a 10000 found here does not mean that a length was fixed.
	EXPECT_EQ(Drawing->LengthConstraint, 10000.0f);
	EXPECT_FALSE(Drawing->bAngleConstraintActive);
	EXPECT_EQ(Drawing->AngleConstraint, 180.0f);
	EXPECT_EQ(Drawing->SnapStartDistance, 10000.0f);
	EXPECT_EQ(Drawing->SnapEndDistance, 10000.0f);
	// An empty optional is the answer for no assembly, so callers have to test it before using the
	// value.
	EXPECT_FALSE(Drawing->GetAssemblyType().has_value()) << "no assembly";
	// Compares within a tolerance, so tiny rounding differences from the identity do not fail the
	// test.
	EXPECT_TRUE(Drawing->DrawingTransform.Equals(FTransform::Identity));

	const UBFPartitionTool* Partition = Make<UBFPartitionTool>();
	EXPECT_EQ(Partition->AngleInput.Value, 0.0f) << "a partition's angle starts at 0, not 180";
	for (const FBFMeasureInput& Input : {Partition->LeftLengthInput, Partition->RightLengthInput})
	{
		EXPECT_EQ(Input.Value, 10000.0f);
	}
	// A value can be present without being the user's: both lengths already hold 10000 while
	// bUserSet is still false.
	EXPECT_FALSE(Partition->AngleInput.bUserSet || Partition->LeftLengthInput.bUserSet || Partition->RightLengthInput.bUserSet);
	EXPECT_FALSE(Partition->GetAssemblyType().has_value());
	EXPECT_EQ(Make<UBFSpineDrawingTool>()->HalfWidth, 1000.0f);
	EXPECT_EQ(Make<UBFMoveTool>()->ToolState, 0);
	EXPECT_EQ(Make<UBFRotateTool>()->ToolState, 0);
	EXPECT_EQ(Make<UBFScaleTool>()->ToolState, 0);
}

TEST_F(ToolClasses, EachToolAnswersItsPlaneWithAndWithoutALevelAtTheFocusTip)
{
	// One tool with its two expected answers, so that a tool whose plane depends on the level
	// stands out by having two different values.
	struct FPlaneRow
	{
		UBFTool* Tool;
		EPlane WithLevel;
		EPlane WithoutLevel;
	};
	// The first five rows change with the level, from LevelBottom to Wysiwyg when there is none.
	// The other rows give the same answer either way.
	const std::vector<FPlaneRow> Rows = {
		{Make<UBFGuideTool>(), EPlane::LevelBottom, EPlane::Wysiwyg},
		{Make<UBFMeasureTool>(), EPlane::LevelBottom, EPlane::Wysiwyg},
		{Make<UBFRotateTool>(), EPlane::LevelBottom, EPlane::Wysiwyg},
		{Make<UBFScaleTool>(), EPlane::LevelBottom, EPlane::Wysiwyg},
		{Make<UBFSpineDrawingTool>(), EPlane::LevelBottom, EPlane::Wysiwyg},
		{Make<UBFSelectTool>(), EPlane::Wysiwyg, EPlane::Wysiwyg},
		{Make<UBFPerimeterDrawingTool>(), EPlane::Wysiwyg, EPlane::Wysiwyg},
		{Make<UBFCrossSectionTool>(), EPlane::Wysiwyg, EPlane::Wysiwyg},
		{Make<UBFJoinTool>(), EPlane::Wysiwyg, EPlane::Wysiwyg},
		{Make<UBFMirrorTool>(), EPlane::Wysiwyg, EPlane::Wysiwyg},
		{Make<UBFPointEditTool>(), EPlane::Wysiwyg, EPlane::Wysiwyg},
		{Make<UBFSplitTool>(), EPlane::Wysiwyg, EPlane::Wysiwyg},
		{Make<UBFMarqueeSelectTool>(), EPlane::Custom, EPlane::Custom},
	};
	for (const FPlaneRow& Row : Rows)
	{
		const std::string Name = Row.Tool->GetClass()->GetName();
		// The presence of a level is passed in as a plain argument, so neither call needs a scene
		// with something in focus.
		EXPECT_EQ(Row.Tool->GetSelectionPlaneMode(true), Row.WithLevel) << Name;
		EXPECT_EQ(Row.Tool->GetSelectionPlaneMode(false), Row.WithoutLevel) << Name;
		// Asked of every tool, not just the marquee tool with its Custom mode; for that one the
		// plane lies at height 0.
		EXPECT_EQ(Row.Tool->GetCustomPlaneHeight(), 0.0f) << Name;
		EXPECT_FALSE(Row.Tool->GetPlanePointOverride(true).has_value()) << Name;
		// Even a null node is accepted, so these tools put no condition of their own on the node.
		EXPECT_TRUE(Row.Tool->CanInferFromNode(nullptr)) << Name;
	}
}

TEST_F(ToolClasses, EachToolAnswersTheLayersItEdits)
{
	// These four answer with layers they are given, so they are made ahead and filled in before
	// the table is compared. The other tools in the table need no set-up.
	UBFPartitionTool* Partition = Make<UBFPartitionTool>();
	UBFPolyLineDrawTool* Polyline = Make<UBFPolyLineDrawTool>();
	UBFSpineDrawingTool* Spine = Make<UBFSpineDrawingTool>();
	UBFStampTool* Stamp = Make<UBFStampTool>();
	EXPECT_TRUE(Partition->GetEditableLayers().empty() && Polyline->GetEditableLayers().empty() && Spine->GetEditableLayers().empty())
		<< "the kept lists start empty";
	// An unbound callback must give an empty list and must not be called, so a stamp tool can be
	// asked before it is set up.
	EXPECT_TRUE(Stamp->GetEditableLayers().empty()) << "no layer callback yet";

	Partition->RelevantVisibilityLayers = {ELayer::StructuralSkeleton};
	Polyline->RelevantVisibilityLayers = {ELayer::StructuralSlab};
	Spine->RelevantVisibilityLayers = {ELayer::StructuralWalls, ELayer::NonstructuralWallFinishes};
	// The stamp tool keeps no list of its own: its answer comes from this callback, which
	// therefore has to be bound before the rows are checked.
	Stamp->GetVisibilityLayersFunc.BindLambda([] { return std::vector<ELayer>{ELayer::StructuralSkeleton}; });
	struct FLayerRow
	{
		UBFTool* Tool;
		std::vector<ELayer> Layers;
	};
	// A list holding Undefined is not the same as an empty list. The select tool answers with one
	// entry, while an unfilled partition tool answered with none above.
	const std::vector<FLayerRow> Rows = {
		{Make<UBFGuideTool>(), {ELayer::Guides}},
		{Make<UBFMeasureTool>(), {ELayer::Dimensions}},
		{Make<UBFPerimeterDrawingTool>(), {ELayer::Program, ELayer::Envelope}},
		{Partition, {ELayer::StructuralSkeleton}},
		{Polyline, {ELayer::StructuralSlab}},
		{Spine, {ELayer::StructuralWalls, ELayer::NonstructuralWallFinishes}},
		{Stamp, {ELayer::StructuralSkeleton}},
		{Make<UBFSelectTool>(), {ELayer::Undefined}},
		{Make<UBFMarqueeSelectTool>(), {ELayer::Undefined}},
		{Make<UBFMoveTool>(), {ELayer::Undefined}},
		{Make<UBFRotateTool>(), {ELayer::Undefined}},
		{Make<UBFScaleTool>(), {ELayer::Undefined}},
	};
	for (const FLayerRow& Row : Rows)
	{
		// Vectors compare in order, so the perimeter tool must answer Program before Envelope, not
		// just both of them.
		EXPECT_EQ(Row.Tool->GetEditableLayers(), Row.Layers) << Row.Tool->GetClass()->GetName();
	}
}
