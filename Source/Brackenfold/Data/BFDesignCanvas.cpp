#include "Source/Brackenfold/Data/BFDesignCanvas.h"

#include "Platform/Object/Reflection/Registration.h"

UBFDesignCanvas::UBFDesignCanvas()
{
	OnChanged.SetName("UBFDesignCanvas::OnChanged");
	OnPlaceableDataAdded.SetName("UBFDesignCanvas::OnPlaceableDataAdded");
	OnPlaceableDataRemoved.SetName("UBFDesignCanvas::OnPlaceableDataRemoved");
	OnTargetRelevantDataChanged.SetName("UBFDesignCanvas::OnTargetRelevantDataChanged");
	OnSelectionPlaneZChanged.SetName("UBFDesignCanvas::OnSelectionPlaneZChanged");
}

IMPLEMENT_CLASS(UBFDesignCanvas, "/Script/Brackenfold")
{
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFSelectableData>();
	Class.Interface<IBFSnappableData>();
	Class.Interface<IBFDeleteableData>();
	Class.Interface<IBFHasSpatialData>();
	Class.Property("Name", &ThisClass::Name, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible);
	Class.Property("CanvasSelectionPlaneZ", &ThisClass::CanvasSelectionPlaneZ);
	Class.Property("PlacedObjects", &ThisClass::PlacedObjects, CPF_NativeAccessSpecifierProtected);
}
