#include "Source/Brackenfold/Data/BFSiteData.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"

#include <cmath>

UBFSiteData::UBFSiteData()
{
	OnChanged.SetName("UBFSiteData::OnChanged");
	OnPerimeterDataChanged.SetName("UBFSiteData::OnPerimeterDataChanged");
	OnSiteImageSet.SetName("UBFSiteData::OnSiteImageSet");
}

float UBFSiteData::GetArea()
{
	if (PerimeterData == nullptr || !PerimeterData->IsClosed() || PerimeterData->NumNodes() < 3)
	{
		return 0.0f;
	}
	const auto& Nodes = PerimeterData->GetNodes();
	double TwiceArea = 0.0;
	for (std::size_t Index = 0; Index < Nodes.size(); ++Index)
	{
		const FVector2D A = Nodes[Index]->GetNodeCoords();
		const FVector2D B = Nodes[(Index + 1) % Nodes.size()]->GetNodeCoords();
		TwiceArea += A.X * B.Y - B.X * A.Y;
	}
	return static_cast<float>(std::abs(TwiceArea) / 2.0);
}

IMPLEMENT_CLASS(UBFSiteData, "/Script/Brackenfold")
{
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFSelectableData>();
	Class.Interface<IBFSnappableData>();
	Class.Property("PerimeterData", &ThisClass::PerimeterData, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible);
	Class.Property("SiteImage", &ThisClass::SiteImage);
	Class.Function("GetArea", &ThisClass::GetArea, {}, BFPropertyMarkers::ExposedGetter | BFPropertyMarkers::GetterCosmetic)
		.Meta("DisplayName", "Site Area")
		.Meta("Descriptor", "Type=Property, Unit=Area, Priority=All");
}
