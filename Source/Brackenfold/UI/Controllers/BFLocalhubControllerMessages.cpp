// The typed messages the page sends: dispatch on "__typename" and one handler per type.
#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Framework/Modules/ModuleManager.h"
#include "Platform/Json/JsonReader.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceStyle.h"
#include "Source/Brackenfold/Data/Structures/BFVisibleLayers.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipelineManager.h"
#include "Source/Brackenfold/UI/Controllers/BFNamedSlot.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubIncomingMessages.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubProductInstanceSetHighlighted.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubSnappingSettingsUpdate.h"
#include "Source/Brackenfold/Utils/BFApplicationUpdater.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Spatial/BFUtils2DSpatial.h"

#include <algorithm>
#include <limits>
#include <cmath>
#include <array>

namespace
{
	using FMessageHandler = FBFBindingCallbackResponse (FBFLocalhubController::*)(const FJsonObject&);

	// Pairs a "__typename" with the member function that answers it. The name points at a string
	// literal, so an entry can live in a constexpr table; the handler is a pointer to member, so
	// the dispatcher has to call it on this.
	struct FMessageEntry
	{
		const char* TypeName;
		FMessageHandler Handler;
	};

	// The roles an assembly may hold at most once, in the order they are checked.
	constexpr std::array<EBFStructuralRole, 18> SingleProductRoles{{
		EBFStructuralRole::Column,
		EBFStructuralRole::PrimaryBeam,
		EBFStructuralRole::SecondaryBeam,
		EBFStructuralRole::Bracing,
		EBFStructuralRole::BeamToColumnConnector,
		EBFStructuralRole::BeamToColumnMidspanConnector,
		EBFStructuralRole::BeamToBeamConnector,
		EBFStructuralRole::BeamToWallConnector,
		EBFStructuralRole::ColumnToColumnConnector,
		EBFStructuralRole::ColumnToBeamConnector,
		EBFStructuralRole::ColumnToFoundationConnector,
		EBFStructuralRole::ColumnToFloorConnector,
		EBFStructuralRole::WallToFloorConnector,
		EBFStructuralRole::WallToWallConnector,
		EBFStructuralRole::PanelSplineMajorAxisConnector,
		EBFStructuralRole::PanelSplineMinorAxisConnector,
		EBFStructuralRole::FloorToPlatformWallConnector,
		EBFStructuralRole::FloorToContinuousWallConnector,
	}};

	// Null records are skipped and repeats collapse into one key: four records holding the same
	// key twice, another key and a null give two keys. An empty list gives an empty set. ToRecord
	// in the senders goes the other way for a single key.
	TSet<FBFProductInstanceKey> ToKeySet(const std::vector<std::shared_ptr<FBFLocalhubProductInstanceKey>>& Records)
	{
		TSet<FBFProductInstanceKey> Keys;
		for (const std::shared_ptr<FBFLocalhubProductInstanceKey>& Record : Records)
		{
			if (Record != nullptr)
			{
				Keys.Add(FBFProductInstanceKey{Record->InstanceId, Record->LevelId});
			}
		}
		return Keys;
	}

	bool IsAssemblyType(const FBFProductAssembly& Assembly, BFSchema::EAssemblyType Type) { return Assembly.AssemblyType.Get() == Type; }

	bool HasProductWithRole(const FBFProductAssembly& Assembly, EBFStructuralRole Role)
	{
		return std::any_of(Assembly.Products.begin(), Assembly.Products.end(),
			[Role](const FBFStructuralProductPrecursor& Product) { return Product.Role == Role; });
	}

	// The assembly's roles held by more than one product, each reported once.
	void ReportRolesHeldTwice(const FBFProductAssembly& Assembly)
	{
		// Wall and StructuralWall are not among the roles walked here, so several walls go
		// unreported. Three columns and two primary beams give two reports, one for each role.
		// Nothing is returned, so ValidateAssemblyMessage goes on to the tool afterwards.
		for (const EBFStructuralRole Role : SingleProductRoles)
		{
			const auto Holders = std::count_if(Assembly.Products.begin(), Assembly.Products.end(),
				[Role](const FBFStructuralProductPrecursor& Product) { return Product.Role == Role; });
			if (Holders > 1)
			{
				const std::string RoleName = StaticEnum<EBFStructuralRole>()->GetNameStringByValue(static_cast<int64>(Role));
				BF_REPORT_FAILED_ASSERTION(
					"Assembly %s contains more than 1 product with role %s", Assembly.AssemblyId.ToString().c_str(), RoleName.c_str());
			}
		}
	}

	// The drive directions a bay's column orientation steps through.
	std::vector<FVector2D> ColumnOrientations(const UBFPolyLineData& Polyline, const UBFStructuralBayPolylineRole& Bay)
	{
		std::vector<FVector2D> Points;
		for (const TObjectPtr<UBFNodeData>& Node : Polyline.GetNodes())
		{
			// A null node is left out, so the directions come from the remaining coordinates in
			// polyline order. RotateBay uses the result only to learn whether there is a direction
			// to turn to.
			if (Node != nullptr)
			{
				Points.push_back(Node->GetNodeCoords());
			}
		}
		return BFUtils2D::GetDriverDirections(Points, Bay.BayHeading, Polyline.IsClosed());
	}

	// Turns a deck region's panelization or a bay's columns (or a wall bay's node order) by one step;
	// whether anything was turned. A region or bay without candidates is left as it is.
	bool RotateRegion(UBFDeckRegion& Region, bool bRotateClockwise)
	{
		if (Region.GetPanelizationOptions().empty())
		{
			return false;
		}
		Region.RotatePanelizationDirection(bRotateClockwise);
		Region.MarkAssetChanged();
		return true;
	}

	bool RotateBay(UBFPolyLineData& Polyline, UBFStructuralBayPolylineRole& Bay, bool bRotateClockwise)
	{
		const FBFProductAssembly& Assembly = Bay.GetAssembly();
		// Columns are tested before walls, so an assembly holding both has its column orientation
		// turned and keeps its node order. Both returns of false come before the pipeline call and
		// the change mark below, so a bay that was not turned triggers neither.
		if (HasProductWithRole(Assembly, EBFStructuralRole::Column))
		{
			if (ColumnOrientations(Polyline, Bay).empty())
			{
				return false;
			}
			Bay.RotateColumnOrientation(Polyline, bRotateClockwise);
		}
		else if (HasProductWithRole(Assembly, EBFStructuralRole::Wall) || HasProductWithRole(Assembly, EBFStructuralRole::StructuralWall))
		{
			// The list is copied, reversed and written back: nodes A, B, C become C, B, A.
			// bRotateClockwise plays no part, since a reversal is the same both ways, and a second
			// turn restores the first order.
			std::vector<TObjectPtr<UBFNodeData>> Nodes = Polyline.GetNodes();
			std::reverse(Nodes.begin(), Nodes.end());
			Polyline.SetNodes(Nodes);
		}
		else
		{
			return false;
		}
		// Reached only after a turn. The pipeline is looked up by the key plan that encloses the
		// polyline; a polyline outside a key plan skips this step but is still marked changed.
		if (UBFKeyPlanData* KeyPlan = Polyline.GetTypedOuter<UBFKeyPlanData>())
		{
			FBFStructuralFramesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/true)->ClearResultsPublished();
		}
		Polyline.MarkAssetChanged();
		return true;
	}
}

// Text that does not read as a JSON object is answered with Failed before a handler is looked for.
// The parsed object goes on by reference and Read is local, so a handler must copy whatever it
// keeps beyond the call.
FBFBindingCallbackResponse FBFLocalhubController::HandleMessage(std::string_view MessageText)
{
	const TJsonReadResult<FJsonObject> Read = FJsonReader::ReadObject(MessageText);
	if (!Read.IsOk())
	{
		return FBFBindingCallbackResponse::Failed();
	}
	return HandleMessage(*Read.GetValue());
}

FBFBindingCallbackResponse FBFLocalhubController::HandleMessage(const FJsonObject& Message)
{
	std::string TypeName;
	if (!Message.TryGetStringField("__typename", TypeName) || TypeName.empty())
	{
		return FBFBindingCallbackResponse::Failed();
	}
	// Tested in order, ignoring the letter case of ASCII letters; the first match decides.
	static constexpr std::array<FMessageEntry, 16> MessageHandlers{{
		{"pingInputActivity", &FBFLocalhubController::HandlePingInputActivity},
		{"selectionSettingsUpdate", &FBFLocalhubController::HandleSelectionSettingsUpdate},
		{"gltfAssetGet", &FBFLocalhubController::HandleGltfAssetGet},
		{"gravityTakeDownGraphRequestUpdate", &FBFLocalhubController::HandleGravityRequestUpdate},
		{"structuralAssemblyToolStart", &FBFLocalhubController::ValidateAssemblyMessage},
		{"visibilitySettingsUpdate", &FBFLocalhubController::HandleVisibilitySettingsUpdate},
		{"gravityVisualizationModeUpdate", &FBFLocalhubController::HandleGravityVisualizationModeUpdate},
		{"productInstanceSetStyle", &FBFLocalhubController::HandleProductInstanceSetStyle},
		{"rotateObjects", &FBFLocalhubController::HandleRotateObjects},
		{"explodePurlins", &FBFLocalhubController::HandleExplodePurlins},
		{"overlayComplete", &FBFLocalhubController::HandleOverlayComplete},
		{"resetCamera", &FBFLocalhubController::HandleResetCamera},
		{"productInstanceSetHighlighted", &FBFLocalhubController::HandleProductInstanceSetHighlighted},
		{"applicationUpdateRequest", &FBFLocalhubController::HandleApplicationUpdateRequest},
		{"reorderDesignOptions", &FBFLocalhubController::HandleReorderDesignOptions},
		{"snappingSettingsUpdate", &FBFLocalhubController::HandleSnappingSettingsUpdate},
	}};
	// The table's size is written out and must grow with the list: a 17th entry does not compile
	// under 16, while a count larger than the list leaves trailing entries with a null name for
	// this loop to compare. "ROTATEOBJECTS" reaches HandleRotateObjects; an unknown name falls
	// through to Failed.
	for (const FMessageEntry& Entry : MessageHandlers)
	{
		if (FStringUtils::Equals(TypeName, Entry.TypeName, ESearchCase::IgnoreCase))
		{
			return (this->*Entry.Handler)(Message);
		}
	}
	return FBFBindingCallbackResponse::Failed();
}

FBFBindingCallbackResponse FBFLocalhubController::HandlePingInputActivity(const FJsonObject& /*Message*/)
{
	// Every page event already counts as the user's activity.
	return FBFBindingCallbackResponse::SucceededEmpty();
}

// Sending the same message twice brings bFuseMode back to where it was: false, true, false.
// Without selection data nothing toggles and the answer is still success.
FBFBindingCallbackResponse FBFLocalhubController::HandleSelectionSettingsUpdate(const FJsonObject& /*Message*/)
{
	// The page's value is not read: the message toggles, and nothing is told.
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->bFuseMode = !Selection->bFuseMode;
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleGltfAssetGet(const FJsonObject& Message)
{
	// A local that lives until the handler returns, so both the parsing and the slot run within
	// it. The answer is success whether or not OnAssetFulfillment is bound.
	FBFEventContext Context("Handling GLTF Asset Request");
	const FBFLocalhubGltfAssetGet Asset = FBFLocalhubGltfAssetGet::FromJson(Message);
	BFNamedSlot::Execute("FBFLocalhubController::HandleMessage::OnAssetFulfillment", OnAssetFulfillment, Asset);
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleGravityRequestUpdate(const FJsonObject& Message)
{
	FBFEventContext Context("Handling gravity solver request");
	const FBFLocalhubGravityTakeDownGraphRequestUpdate Request = FBFLocalhubGravityTakeDownGraphRequestUpdate::FromJson(Message);
	UBFProjectData* Project = GetProjectData();
	UBFBuildingData* Building = Project != nullptr ? Project->FindObjectByGuid<UBFBuildingData>(Request.BuildingId) : nullptr;
	if (Building == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	UBFBuildingData::RequestGravityUpdate(Building);
	// Success means that the request was passed on, not that a graph is ready; graph updates reach
	// the page through FlushUpdateQueue.
	return FBFBindingCallbackResponse::SucceededEmpty();
}

// Does more than check: it builds the payload from the message, tests it and then starts the tool
// the message names. A failed project or perimeter test returns before the switch, so no tool slot
// runs; a check that merely reports lets the start go on.
FBFBindingCallbackResponse FBFLocalhubController::ValidateAssemblyMessage(const FJsonObject& Message)
{
	const FBFLocalhubStructuralAssemblyToolStart Start = FBFLocalhubStructuralAssemblyToolStart::FromJson(Message);
	// Fired before the project and perimeter checks, so listeners also hear of requests that are
	// then refused and cannot take this as proof that a tool will start.
	OnAssemblyToolStartRequested.ExecuteIfBound();
	FBFLocalhubAssemblyStart Payload;
	if (GetProjectData() == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	Payload.CadAssembly = Start.Assembly;
	Payload.ProductVariantPool = Start.ProductVariantPool;
	Payload.Assembly.InitFromLocalhubCadAssembly(*Start.Assembly);
	// Set after the assembly is filled, so the message's stamp points are its perimeter, whatever
	// the fill left there.
	Payload.Assembly.PerimeterPoints = Start.StampPoints;

	const FBFProductAssembly& Assembly = Payload.Assembly;
	const bool bFrame = IsAssemblyType(Assembly, BFSchema::EAssemblyType::Frame);
	const bool bWall = IsAssemblyType(Assembly, BFSchema::EAssemblyType::Wall);
	if (!Assembly.Products.empty() && !bFrame && !bWall)
	{
		BF_REPORT_FAILED_ASSERTION("An assembly is both a wall and a frame. No Bueno!");
	}
	// A frame needs at least three points to enclose an area: two are refused, three pass. This
	// holds for every tool, not just the stamp; a wall is not tested.
	if (bFrame && Assembly.PerimeterPoints.size() <= 2)
	{
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		return FBFBindingCallbackResponse::Failed();
	}
	ReportRolesHeldTwice(Assembly);

	switch (Start.Tool)
	{
	case EBFAssemblyTool::Stamp:
		// The stamp has a slot for frames only. For another assembly type nothing starts here, yet
		// the message is answered with success.
		if (bFrame)
		{
			OnStartStampFrameAssemblyTool.ExecuteIfBound(Payload);
		}
		break;
	// Whatever is not a wall goes to the frame slot. Rayline and corridor differ: they test for
	// both kinds and start nothing when neither fits.
	case EBFAssemblyTool::Polyline:
		(bWall ? OnStartPolylineWallAssemblyTool : OnStartPolylineFrameAssemblyTool).ExecuteIfBound(Payload);
		break;
	case EBFAssemblyTool::Rayline:
		if (bFrame)
		{
			OnStartRaylineFrameAssemblyTool.ExecuteIfBound(Payload);
		}
		else if (bWall)
		{
			OnStartRaylineWallAssemblyTool.ExecuteIfBound(Payload);
		}
		break;
	case EBFAssemblyTool::Corridor:
		if (bFrame)
		{
			OnStartCorridorFrameAssemblyTool.ExecuteIfBound(Payload);
		}
		else if (bWall)
		{
			OnStartCorridorWallAssemblyTool.ExecuteIfBound(Payload);
		}
		break;
	// A tool value outside the four cases is refused, although OnAssemblyToolStartRequested has
	// already run by then.
	default:
		return FBFBindingCallbackResponse::Failed();
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleVisibilitySettingsUpdate(const FJsonObject& Message)
{
	FBFVisibleLayers Layers;
	// The reader takes a shared pointer, but this handler has only a reference to an object it
	// does not own. Wrapping its address would make the pointer delete that object, hence the
	// copy. Without a project the layers read here are dropped.
	Layers.InitFromJSONObject(std::make_shared<FJsonObject>(Message), nullptr);
	if (GetProjectData() == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	FBFVisibilityManager::SetVisibleLayers(Layers);
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleGravityVisualizationModeUpdate(const FJsonObject& Message)
{
	const FBFLocalhubGravityVisualizationModeUpdate Update = FBFLocalhubGravityVisualizationModeUpdate::FromJson(Message);
	UBFDataOwner* Owner = GetDataOwner();
	// 255 (no mode named) and Count are no mode: refused rather than stored.
	const int32 Mode = static_cast<int32>(Update.GravityVisualizationMode);
	// The comparison is against Count, so a mode added to the enum ahead of Count is accepted
	// without touching this line.
	if (Owner == nullptr || Mode >= static_cast<int32>(EBFGravityVisualizationMode::Count))
	{
		return FBFBindingCallbackResponse::Failed();
	}
	Owner->SetGravityVisualizationMode(Mode);
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleProductInstanceSetStyle(const FJsonObject& Message)
{
	FBFEventContext Context("Handling product instance set style message");
	const FBFLocalhubProductInstanceSetStyle Request = FBFLocalhubProductInstanceSetStyle::FromJson(Message);
	std::vector<FBFProductInstanceStyle> Styles;
	Styles.reserve(Request.Styles.size());
	for (const std::shared_ptr<FBFLocalhubProductInstanceStyle>& Style : Request.Styles)
	{
		Styles.push_back(BF::ToProductInstanceStyle(*Style));
	}
	UBFProjectData* Project = GetProjectData();
	UBFBuildingData* Building = Project != nullptr ? Project->FindObjectByGuid<UBFBuildingData>(Request.BuildingId) : nullptr;
	if (Building == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	// An absent bClearExistingStyles counts as false, so the page has to ask for clearing
	// explicitly. Nothing is applied until both project and building are found.
	Building->SetProductInstanceStyles(Styles, Request.bClearExistingStyles.value_or(false));
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleRotateObjects(const FJsonObject& Message)
{
	const FBFLocalhubRotateObjects Request = FBFLocalhubRotateObjects::FromJson(Message);
	UBFProjectData* Project = GetProjectData();
	if (Project == nullptr || Request.Ids.empty())
	{
		return FBFBindingCallbackResponse::Failed();
	}
	FBFEventContext Context("Handling rotate key plan panelization direction");
	// An id listed twice is turned twice, and one that names neither a deck region nor a polyline
	// with a structural bay role is passed over. The results of RotateRegion and RotateBay are not
	// collected, so success does not tell the page that something turned.
	for (const FGuid& Id : Request.Ids)
	{
		UBFBaseDataObject* Object = Project->FindObjectByGuid(Id);
		if (UBFDeckRegion* Region = Cast<UBFDeckRegion>(Object))
		{
			RotateRegion(*Region, Request.bRotateClockwise);
		}
		else if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Object))
		{
			if (UBFStructuralBayPolylineRole* Bay = Cast<UBFStructuralBayPolylineRole>(Polyline->GetRoleComponent()))
			{
				RotateBay(*Polyline, *Bay, Request.bRotateClockwise);
			}
		}
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleExplodePurlins(const FJsonObject& Message)
{
	const FBFLocalhubExplodePurlins Request = FBFLocalhubExplodePurlins::FromJson(Message);
	FBFEventContext Context("Exploding polylines");
	UBFProjectData* Project = GetProjectData();
	if (Project == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	for (const FGuid& Id : Request.Ids)
	{
		// Each id is looked up only when its turn comes, so the lookup sees the project as the
		// previous call left it. Ids that name no polyline are skipped, and an empty list
		// succeeds, unlike in HandleRotateObjects.
		if (UBFPolyLineData* Polyline = Project->FindObjectByGuid<UBFPolyLineData>(Id))
		{
			Polyline->ExplodePurlins(Project);
		}
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleOverlayComplete(const FJsonObject& Message)
{
	const FBFLocalhubOverlayComplete Complete = FBFLocalhubOverlayComplete::FromJson(Message);
	// The owner id and the rollback flag are handed on as sent; acting on them is up to the
	// listener.
	OnOverlayComplete.ExecuteIfBound(Complete.OwnerId, Complete.bRollbackChanges);
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleResetCamera(const FJsonObject& /*Message*/)
{
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->ResetCamera();
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleProductInstanceSetHighlighted(const FJsonObject& Message)
{
	const FBFLocalhubProductInstanceSetHighlighted Highlight = FBFLocalhubProductInstanceSetHighlighted::FromJson(Message);
	// Empty lists are passed on as empty sets, not ignored, so the listener also hears when
	// nothing is highlighted. A key present in both lists ends up in both sets;
	// SendProductHighlight puts a key in one list only.
	BFNamedSlot::Execute("FBFLocalhubController::HandleMessage::OnSetProductKeysSelectedAndHovered", OnSetProductKeysSelectedAndHovered,
		ToKeySet(Highlight.Products), ToKeySet(Highlight.HoveredProductInstanceKeys));
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleApplicationUpdateRequest(const FJsonObject& /*Message*/)
{
	// The updater is built above this module; a build without it has nothing to ask.
	if (auto* Updater = dynamic_cast<IBFApplicationUpdater*>(FModuleManager::Get().LoadModule(IBFApplicationUpdater::ModuleName)))
	{
		// The cast gives null both when no module came back and when the loaded one is of another
		// type, so this call is reached only with an actual updater.
		Updater->CheckForUpdatesWithUI();
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleReorderDesignOptions(const FJsonObject& Message)
{
	const FBFLocalhubReorderDesignOptions Request = FBFLocalhubReorderDesignOptions::FromJson(Message);
	const UBFProjectData* Project = GetProjectData();
	std::vector<UBFTopLevelDesignOptionData*> Options;
	Options.reserve(Request.DesignOptionIds.size());
	for (const FGuid& Id : Request.DesignOptionIds)
	{
		// An id that is invalid or not found keeps its place as a null entry, so positions still
		// match the order sent: ids A, unknown, C give A, null, C. Listeners must expect nulls;
		// without a project every entry is null and the message still succeeds.
		Options.push_back(Project != nullptr && Id.IsValid() ? Project->FindObjectByGuid<UBFTopLevelDesignOptionData>(Id) : nullptr);
	}
	BFNamedSlot::Execute("FBFLocalhubController::HandleMessage::OnDesignOptionReordered", OnDesignOptionReordered, Options);
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleSnappingSettingsUpdate(const FJsonObject& Message)
{
	const FBFLocalhubSnappingSettingsUpdate Settings = FBFLocalhubSnappingSettingsUpdate::FromJson(Message);
	const UBFDataOwner* Owner = GetDataOwner();
	if (UBFToolsManagerComponent* Tools = Owner != nullptr ? Owner->GetToolsManager() : nullptr)
	{
		Tools->bSnappingEnabled = Settings.bEnabled;
		// The record rounds a number beyond the single-precision range to the largest float: the
		// distance sent is what the guard judges.
		double Sent = 0.0;
		// Written as a negated <= so that a NaN, which fails every comparison, counts as beyond
		// the range too. The largest float is about 3.4e38: a distance of 1e39 is passed on as
		// infinity, while 25 goes through as Settings.Distance. A field that cannot be read as a
		// number also leaves the record's value in use.
		const bool bBeyondRange =
			Message.TryGetNumberField("distance", Sent) && !(std::abs(Sent) <= static_cast<double>(std::numeric_limits<float>::max()));
		Tools->SetSnappingDistance(bBeyondRange ? std::numeric_limits<float>::infinity() : Settings.Distance);
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}
