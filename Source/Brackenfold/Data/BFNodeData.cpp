/*
 * Stores a polyline node's plan coordinates and passes each real move on. A move goes first to the
 * outer polyline and its change journal, then to OnChanged listeners, and last to the change
 * broker. Neighbours are not stored in the node but looked up in the outer polyline's node list on
 * request.
 */
#include "Source/Brackenfold/Data/BFNodeData.h"

#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFPolylineChangeJournal.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"

#include <algorithm>

UBFNodeData::UBFNodeData()
{
	OnChanged.SetName("UBFNodeData::OnChanged");
}

void UBFNodeData::SetNodeCoords(const FVector2D& Coords)
{
	// Wrapped in a lambda so the broker is looked up only after OnChanged has run, and not at all
	// for a move within the tolerance.
	SetNodeCoords(Coords, [this] { return GetChangeBroker(); });
}

void UBFNodeData::SetNodeCoords(const FVector2D& Coords, TFunctionRef<UBFDataObjectChangeBroker*()> FindBroker)
{
	// Compares with the stored coordinates, which a refused move leaves untouched, so small steps
	// add up: going from 0 to 0.00006 is ignored, but 0.00012 is then stored.
	if (FMath::Abs(Coords.X - NodeCoords.X) <= CoordinateTolerance && FMath::Abs(Coords.Y - NodeCoords.Y) <= CoordinateTolerance)
	{
		return;
	}
	NodeCoords = Coords;
	// Precedes the broadcast so that listeners reading the polyline find it already told of the
	// move.
	ReportCoordsToOuter();
	// Where nothing sees it no event is opened: a gesture moving many nodes would leave as many empty ones.
	OnChanged.BroadcastWhereSeen("UBFNodeData::SetNodeCoords::OnChanged", this);
	// As PublishChange, with the broker found by the caller.
	if (UBFDataObjectChangeBroker* Broker = FindBroker())
	{
		Broker->PublishChange(this, EBFDataObjectChangeFlags::Geometry);
	}
}

void UBFNodeData::ReportCoordsToOuter() const
{
	// Moves come by the thousand: a polyline of the class itself is known without the cast.
	static const UClass* const PolylineClass = UBFPolyLineData::StaticClass();
	const UObject* Outer = GetOuter();
	if (Outer != nullptr && (Outer->GetClass() == PolylineClass || Outer->IsA(PolylineClass)))
	{
		static_cast<const UBFPolyLineData*>(Outer)->NoteNodeCoordsStored(NodeCoords);
		FBFPolylineChangeJournal::Get().Note(Outer);
	}
}

std::vector<UBFNodeData*> UBFNodeData::GetNeighbourNodes() const
{
	std::vector<UBFNodeData*> Neighbours;
	const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(GetOuter());
	if (Polyline == nullptr)
	{
		return Neighbours;
	}
	const auto& Nodes = Polyline->GetNodes();
	const auto Found = std::find(Nodes.begin(), Nodes.end(), this);
	if (Found == Nodes.end())
	{
		return Neighbours;
	}
	const int32 Count = static_cast<int32>(Nodes.size());
	const int32 Index = static_cast<int32>(Found - Nodes.begin());
	const bool bClosed = Polyline->IsClosed();
	if (Index > 0 || bClosed)
	{
		// Adding Count keeps the remainder from going negative: for index 0 of 4 nodes, (0 - 1 +
		// 4) % 4 gives 3, the last node. In a closed polyline of two nodes the other node is
		// returned twice.
		Neighbours.push_back(Nodes[(Index - 1 + Count) % Count]);
	}
	if (Index + 1 < Count || bClosed)
	{
		Neighbours.push_back(Nodes[(Index + 1) % Count]);
	}
	return Neighbours;
}

IMPLEMENT_CLASS(UBFNodeData, "/Script/Brackenfold")
{
	Class.Interface<IBFDeleteableData>();
	Class.Property("NodeCoords", &ThisClass::NodeCoords, CPF_NativeAccessSpecifierPrivate);
}
