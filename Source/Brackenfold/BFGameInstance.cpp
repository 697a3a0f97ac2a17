#include "Source/Brackenfold/BFGameInstance.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFDesignCanvasActor.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/UI/BFSnapIndicatorWidget.h"

UBFGameInstance::UBFGameInstance()
{
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		TuneableDataAsset = NewObject<UBFTuneables>(this, "TuneableDataAsset");
	}
	DesignCanvasActorClass = ABFDesignCanvasActor::StaticClass();
}

IMPLEMENT_CLASS(UBFGameInstance, "/Script/Brackenfold")
{
	Class.Property("TuneableDataAsset", &ThisClass::TuneableDataAsset, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("DesignCanvasActorClass", &ThisClass::DesignCanvasActorClass, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("SnapIndicatorWidgetClass", &ThisClass::SnapIndicatorWidgetClass, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}
