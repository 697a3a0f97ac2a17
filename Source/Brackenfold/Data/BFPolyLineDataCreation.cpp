#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

UBFPolyLineData* UBFPolyLineData::CreatePolyLine(UObject* Outer, const UClass* RoleClass, int32 InPriority, const std::vector<FVector2D>& Points)
{
	UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>(Outer);
	Polyline->RegisterAsNewObject();
	Polyline->SetRoleComponent(NewObject<UBFPolylineRole>(Polyline, RoleClass));
	Polyline->SetPriority(InPriority);
	for (const FVector2D& Point : Points)
	{
		UBFNodeData* Node = NewObject<UBFNodeData>(Polyline);
		Node->SetNodeCoords(Point);
		Node->RegisterAsNewObject();
		Polyline->AddNode(Node);
	}
	return Polyline;
}
