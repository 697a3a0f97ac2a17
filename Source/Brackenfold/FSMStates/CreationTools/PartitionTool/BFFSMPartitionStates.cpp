// The partition states' answers: which role their partitions take, which polylines they may not
// cross and which layers they show.
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/BFFSMDeckPartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/UBFFSMFramePartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/UBFFSMWallPartitionState.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

UClass* UBFFSMBasePartitionState::GetPolylineRoleClass() const
{
	BF_REPORT_FAILED_ASSERTION("Pure virtual not implemented (%s)", "UBFFSMBasePartitionState::GetPolylineRoleClass");
	return nullptr;
}

EBFPolylineAttributes UBFFSMBasePartitionState::GetCollisionPolylineAttributes() const
{
	BF_REPORT_FAILED_ASSERTION("Pure virtual not implemented (%s)", "UBFFSMBasePartitionState::GetCollisionPolylineAttributes");
	return EBFPolylineAttributes::Unset;
}

std::vector<EBFVisibilityLayerName> UBFFSMBasePartitionState::GetRelevantVisibilityLayers() const
{
	BF_REPORT_FAILED_ASSERTION("Pure virtual not implemented (%s)", "UBFFSMBasePartitionState::GetRelevantVisibilityLayers");
	return {};
}

UClass* UBFFSMDeckPartitionState::GetPolylineRoleClass() const
{
	return UBFDeckPartitionPolylineRole::StaticClass();
}

EBFPolylineAttributes UBFFSMDeckPartitionState::GetCollisionPolylineAttributes() const
{
	return EBFPolylineAttributes::CollisionDeckPartitionTool;
}

std::vector<EBFVisibilityLayerName> UBFFSMDeckPartitionState::GetRelevantVisibilityLayers() const
{
	return {EBFVisibilityLayerName::StructuralSlab};
}

UClass* UUBFFSMFramePartitionState::GetPolylineRoleClass() const
{
	return UBFStructuralBayPolylineRole::StaticClass();
}

EBFPolylineAttributes UUBFFSMFramePartitionState::GetCollisionPolylineAttributes() const
{
	return EBFPolylineAttributes::CollisionFramePartitionTool;
}

std::vector<EBFVisibilityLayerName> UUBFFSMFramePartitionState::GetRelevantVisibilityLayers() const
{
	return {EBFVisibilityLayerName::StructuralSkeleton};
}

UClass* UUBFFSMWallPartitionState::GetPolylineRoleClass() const
{
	return UBFStructuralBayPolylineRole::StaticClass();
}

EBFPolylineAttributes UUBFFSMWallPartitionState::GetCollisionPolylineAttributes() const
{
	return EBFPolylineAttributes::CollisionWallPartitionTool;
}

std::vector<EBFVisibilityLayerName> UUBFFSMWallPartitionState::GetRelevantVisibilityLayers() const
{
	return {EBFVisibilityLayerName::StructuralWalls};
}

IMPLEMENT_CLASS(UBFFSMBasePartitionState, "/Script/Brackenfold")
{
	Class.Flags(CLASS_Abstract);
}

IMPLEMENT_CLASS(UBFFSMDeckPartitionState, "/Script/Brackenfold")
{
}

IMPLEMENT_CLASS(UUBFFSMFramePartitionState, "/Script/Brackenfold")
{
}

IMPLEMENT_CLASS(UUBFFSMWallPartitionState, "/Script/Brackenfold")
{
}
