// Finding the schema object a change path names inside a changed object: with the type check the
// walk stops at the first object of the wanted type; without it, it takes the object the path ends
// at, whatever its type. And the structural parameter keys of parameter maps.
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaPathVisitor.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFStructuralParameter.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
	using Segment = FBFCrdtPathSegment;

	Segment Key(const std::string& Text) { return Segment::MakeKey(Text); }
	Segment Index(int32 Value) { return Segment::MakeIndex(Value); }

	// A project's app state with its selection, and a building of one key plan and three levels.
	struct FChangedObjects
	{
		FChangedObjects()
		{
			Building->KeyPlans.Add(KeyPlan);
			for (int32 Number = 0; Number < 3; ++Number)
			{
				Building->Levels.push_back(BFSchema::level::Create());
			}
		}

		std::shared_ptr<BFSchema::appState> AppState = BFSchema::appState::Create();
		std::shared_ptr<BFSchema::building> Building = BFSchema::building::Create();
		std::shared_ptr<BFSchema::keyPlan> KeyPlan = BFSchema::keyPlan::Create();
	};

	TEST(SchemaPathFinder, FindsTheObjectThePathNamesWithAndWithoutTheTypeCheck)
	{
		const FChangedObjects Changed;
		const std::shared_ptr<FBFSchemaObject> Selection = Changed.AppState->CurrentSelection;
		const std::shared_ptr<FBFSchemaObject> ThirdLevel = Changed.Building->Levels[2];
		const std::shared_ptr<FBFSchemaObject> Calculated = Changed.Building->CalculatedData;
		const struct
		{
			const char* Name;
			std::shared_ptr<FBFSchemaObject> Root;
			std::vector<Segment> Path;
			int32 WantedType;
			// Found with the type check on, and with it off.
			std::shared_ptr<FBFSchemaObject> Checked;
			std::shared_ptr<FBFSchemaObject> Unchecked;
		} Cases[] = {
			{"the selection", Changed.AppState, {Key("currentSelection")}, BFSchema::selectionState::StaticTypeId, Selection, Selection},
			{"a key plan by its id", Changed.Building, {Key("keyPlans"), Key(Changed.KeyPlan->Id.ToString())}, BFSchema::keyPlan::StaticTypeId,
				Changed.KeyPlan, Changed.KeyPlan},
			{"the third level", Changed.Building, {Key("levels"), Index(2)}, BFSchema::level::StaticTypeId, ThirdLevel, ThirdLevel},
			{"an object of another type: only without the check", Changed.Building, {Key("calculatedData")}, BFSchema::level::StaticTypeId,
				nullptr, Calculated},
			{"an index equal to the length", Changed.Building, {Key("levels"), Index(3)}, BFSchema::level::StaticTypeId, nullptr, nullptr},
			{"a map key that is no id", Changed.Building, {Key("keyPlans"), Key("not an id")}, BFSchema::keyPlan::StaticTypeId, nullptr, nullptr},
			{"a plain field", Changed.Building, {Key("description")}, BFSchema::building::StaticTypeId, nullptr, nullptr},
			{"the check stops at the wanted type, the walk goes to the path's end", Changed.Building,
				{Key("levels"), Index(2), Key("productInstances")}, BFSchema::level::StaticTypeId, ThirdLevel, nullptr},
		};
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			FBFSchemaPathVisitor Checked(Case.Path, Case.WantedType, EBFSchemaPathCapture::FirstWanted);
			Case.Root->VisitFields(Checked);
			EXPECT_EQ(Checked.GetFound(), Case.Checked);
			FBFSchemaPathVisitor Unchecked(Case.Path, Case.WantedType, EBFSchemaPathCapture::PathEnd);
			Case.Root->VisitFields(Unchecked);
			EXPECT_EQ(Unchecked.HasFound(), Case.Unchecked != nullptr);
			EXPECT_EQ(Unchecked.GetFound(), Case.Unchecked);
		}
	}

	TEST(SchemaPathFinder, ParameterKeysIgnoreCaseButNotBlanks)
	{
		EXPECT_EQ(BFSchema::StructuralParameterFromString("NOTCHTYPE"), EBFStructuralParameter::NotchType);
		EXPECT_EQ(static_cast<int32>(BFSchema::StructuralParameterFromString("NOTCHTYPE")), 20);
		EXPECT_EQ(static_cast<int32>(BFSchema::StructuralParameterFromString("notchType ")), 0) << "the same value as \"area\"";
		EXPECT_EQ(static_cast<int32>(BFSchema::StructuralParameterFromString("doubleBeamDistance")), 22);
	}
}
