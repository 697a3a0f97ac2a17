/*
 * Ties each member of the six records that describe a gravity take-down to the page to the field
 * name and field kind it goes by there. The records nest: a graph update holds links and messages,
 * a link holds two pieces, a piece holds its holes as edge loops, and a message holds product
 * instance keys.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubEdgeLoop.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubGravityTakeDownGraphUpdate.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubGravityTakeDownMessage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubProductInstanceKey.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubStructuralGraphLink.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubStructuralGraphPiece.h"

// Each entry pairs a quoted name with a member pointer, so renaming a member in C++ leaves the
// quoted name as it is, and a new member needs an entry of its own to be listed. The field kind
// follows the member's type: Guid for an FGuid, Integer for an int32, Enumeration for an enum,
// Array for a vector and Record for a shared pointer to another record.
BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubProductInstanceKey, "productInstanceKey",
	Field<Guid>("instanceId", &ThisRecord::InstanceId),
	Field<Guid>("levelId", &ThisRecord::LevelId))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubEdgeLoop, "edgeLoop",
	Field<Array>("positions", &ThisRecord::Positions))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubStructuralGraphPiece, "structuralGraphPiece",
	Field<Enumeration>("type", &ThisRecord::Type),
	Field<Guid>("id", &ThisRecord::Id),
	Field<Guid>("tributaryAreaItemId", &ThisRecord::TributaryAreaItemId),
	Field<Array>("linkPoints", &ThisRecord::LinkPoints),
	Field<Array>("holes", &ThisRecord::Holes))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubStructuralGraphLink, "structuralGraphLink",
	Field<Record>("pieceA", &ThisRecord::PieceA),
	Field<Record>("pieceB", &ThisRecord::PieceB))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubGravityTakeDownMessage, "gravityTakeDownMessage",
	Field<Enumeration>("level", &ThisRecord::Level),
	Field<Enumeration>("code", &ThisRecord::Code),
	Field<Array>("productInstanceKeys", &ThisRecord::ProductInstanceKeys))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubGravityTakeDownGraphUpdate, "gravityTakeDownGraphUpdate",
	Field<Guid>("buildingId", &ThisRecord::BuildingId),
	Field<Integer>("productInstancesLastUpdatedAt", &ThisRecord::ProductInstancesLastUpdatedAt),
	Field<Array>("links", &ThisRecord::Links),
	Field<Array>("messages", &ThisRecord::Messages))
