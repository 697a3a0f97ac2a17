// A core line (a kind no role class stands for) copied on the program's roads: pasted from the
// select tool's copy, copied by the move tool, duplicated with its design option. The copies have
// new ids and no record in any document, yet each writes as a core, opens again as one and writes
// as one again.
#include "Platform/Framework/Desktop/InProcessClipboard.h"
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Tools/BFMoveTool.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Source/Brackenfold/Tools/Transform/TransformToolScene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
using namespace BFSchema;

enum class ECopyRoad
{
	Paste,
	MoveWithCopy,
	DuplicatedDesignOption,
};

class CoreLineCopies : public FTransformToolScene, public testing::WithParamInterface<ECopyRoad>
{
protected:
	CoreLineCopies()
	{
		// Read from a record as an open or a page's edit reads it.
		auto Record = polyline::Create();
		Record->Role = EPolylineRole::Core;
		Record->bIsClosed = true;
		for (const FVector2D Point : {FVector2D(0, 0), FVector2D(600, 0), FVector2D(600, 400), FVector2D(0, 400)})
		{
			auto Node = node::Create();
			Node->Coords = Point;
			Record->Nodes.push_back(std::move(Node));
		}
		Core = Project()->AdoptOrCreateFromCrdt<UBFPolyLineData>(*Record, KeyPlan);
		Core->InitFromCrdt(*Record, Project());
		KeyPlan->KeyplanItems.Add(Core);
		Core->BindDataEvents(Project());
		Level->BindCanvasItem(Core);
	}

	void MakeCopies(ECopyRoad Road)
	{
		switch (Road)
		{
		case ECopyRoad::Paste:
		{
			auto* Tool = Start<UBFSelectTool>();
			FBFSelectionKey Key;
			Key.MainObject = Core;
			Key.KeyType = EBFSelectionKeyType::Object;
			Key.ParentHierarchy = {KeyPlan, Level, Placement, Option->Canvas};
			Selection()->SetObjectsSelected({Key});
			Tool->CopySelection();
			Tool->LastCursorContext.Point = FBFPlanePoint(FVector2D(3000, 0), FPlane(0, 0, 1, 0));
			Tool->PasteAndTranslate(Project());
			break;
		}
		case ECopyRoad::MoveWithCopy:
		{
			Selection()->SetObjectsSelected(AllSegments(Core));
			auto* Tool = Start<UBFMoveTool>();
			Tool->SetMoveOrigin(At({0, 0}));
			Trace(Tool, {2000, 0});
			Tool->ToggleCopy();
			ASSERT_EQ(Tool->GetCopies().size(), 1u);
			Tool->ResetTool();
			break;
		}
		case ECopyRoad::DuplicatedDesignOption:
		{
			const FBFEventContext Context("Duplicating Design Option");
			ASSERT_NE(Project()->DuplicateDesignOption(Option), nullptr);
			break;
		}
		}
	}

	// The ids of the project's lines without a role component.
	std::set<FGuid> LinesWithoutRole() const
	{
		std::set<FGuid> Ids;
		for (UBFBuildingData* Design : Project()->BuildingDesigns)
		{
			for (const UBFKeyPlanData* Plan : Design->GetKeyPlans())
			{
				for (const TObjectPtr<UBFBaseDataObject>& Item : Plan->KeyplanItems.GetAllItems())
				{
					const auto* Polyline = Cast<UBFPolyLineData>(Item.Get());
					if (Polyline != nullptr && !Polyline->IsBeingDeleted() && Polyline->GetRoleComponent() == nullptr)
					{
						Ids.insert(Polyline->GetObjectId());
					}
				}
			}
		}
		return Ids;
	}

	// The written record of the line, from whichever key plan holds it.
	static const polyline* WrittenLine(const project& Written, const FGuid& Id)
	{
		for (const auto& Design : Written.BuildingDesigns.Objects)
		{
			for (const auto& Plan : Design.Value->KeyPlans.Objects)
			{
				if (const std::shared_ptr<polyline>* Line = Plan.Value->CanvasItems.Objects.Find(Id))
				{
					return Line->get();
				}
			}
		}
		return nullptr;
	}

	UBFPolyLineData* Core = nullptr;
	FInProcessClipboard SystemClipboard;
	TScopedDesktopService<IClipboard> ClipboardScope{SystemClipboard};
};

TEST_P(CoreLineCopies, EachCopyWritesAsACoreOpensAsOneAndWritesAsOneAgain)
{
	ASSERT_EQ(Core->GetKindWithoutRole(), EBFPolylineRoleType::Core);
	const std::set<FGuid> Before = LinesWithoutRole();
	ASSERT_NO_FATAL_FAILURE(MakeCopies(GetParam()));
	std::vector<FGuid> Copies;
	for (const FGuid& Id : LinesWithoutRole())
	{
		if (!Before.contains(Id))
		{
			Copies.push_back(Id);
		}
	}
	ASSERT_EQ(Copies.size(), 1u);
	TakeReports();

	const std::shared_ptr<project> Written = FBFCrdtMapping::WriteProject(*Project());
	for (const FGuid& Id : {Core->GetObjectId(), Copies[0]})
	{
		const polyline* Line = WrittenLine(*Written, Id);
		ASSERT_NE(Line, nullptr);
		EXPECT_EQ(Line->Role, EPolylineRole::Core);
		EXPECT_TRUE(Line->bIsClosed);
		EXPECT_EQ(Line->Nodes.size(), 4u);
	}
	// The scene has no site, which the write reports; no line is written as a bay for want of a role.
	for (const std::string& Report : TakeReports())
	{
		EXPECT_EQ(Report.find("no role"), std::string::npos) << Report;
	}

	Owner()->SetCurrentProjectFromProjectObject(Written);
	const auto* Opened = Project()->FindObjectByGuid<UBFPolyLineData>(Copies[0]);
	ASSERT_NE(Opened, nullptr);
	EXPECT_EQ(Opened->GetRoleComponent(), nullptr) << "not made a bay";
	EXPECT_EQ(Opened->GetKindWithoutRole(), EBFPolylineRoleType::Core);
	const std::shared_ptr<project> Again = FBFCrdtMapping::WriteProject(*Project());
	const polyline* Line = WrittenLine(*Again, Copies[0]);
	ASSERT_NE(Line, nullptr);
	EXPECT_EQ(Line->Role, EPolylineRole::Core);
}

INSTANTIATE_TEST_SUITE_P(Roads, CoreLineCopies,
	testing::Values(ECopyRoad::Paste, ECopyRoad::MoveWithCopy, ECopyRoad::DuplicatedDesignOption),
	[](const testing::TestParamInfo<ECopyRoad>& Info) {
		switch (Info.param)
		{
		case ECopyRoad::Paste: return std::string("Paste");
		case ECopyRoad::MoveWithCopy: return std::string("MoveWithCopy");
		case ECopyRoad::DuplicatedDesignOption: return std::string("DuplicatedDesignOption");
		}
		return std::string();
	});
}
