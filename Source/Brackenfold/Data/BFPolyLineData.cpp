#include "Source/Brackenfold/Data/BFPolyLineData.h"

#include "Platform/Object/Reflection/Registration.h"

UBFPolyLineData::UBFPolyLineData()
{
	OnChanged.SetName("UBFPolyLineData::OnChanged");
	OnPolyLineDeleteRequested.SetName("UBFPolyLineData::OnPolyLineDeleteRequested");
	OnPing.SetName("UBFPolyLineData::OnPing");
}

IMPLEMENT_CLASS(UBFPolyLineData, "/Script/Brackenfold")
{
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFHasSpatialData>();
	Class.Interface<IBFMoveableData>();
	Class.Interface<IBFRotatableData>();
	Class.Interface<IBFScalableData>();
	Class.Interface<IBFSnappableData>();
	Class.Interface<IBFSelectableData>();
	Class.Interface<IBFDeleteableData>();
	Class.Interface<IBFHasBuildablePolyline>();
	Class.Property("Nodes", &ThisClass::Nodes, CPF_NativeAccessSpecifierPrivate);
	Class.Property("bIsClosed", &ThisClass::bIsClosed, CPF_NativeAccessSpecifierPrivate);
	Class.Property("RoleComponent", &ThisClass::RoleComponent, CPF_NativeAccessSpecifierPrivate);
	Class.Property("InvalidSegments", &ThisClass::InvalidSegments, CPF_NativeAccessSpecifierPrivate);
	Class.Property("Priority", &ThisClass::Priority, CPF_NativeAccessSpecifierPrivate);
}
