#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"

UBFTopLevelDesignOptionData::UBFTopLevelDesignOptionData()
{
	OnChanged.SetName("UBFTopLevelDesignOptionData::OnChanged");
}

IMPLEMENT_CLASS(UBFTopLevelDesignOptionData, "/Script/Brackenfold")
{
	Class.Interface<IBFDeleteableData>();
	Class.Interface<IBFHasSpatialData>();
	Class.Interface<IBFHasSpatialCacheHook>();
	Class.Property("OptionName", &ThisClass::OptionName, CPF_Edit | CPF_BlueprintVisible | BFPropertyMarkers::Exposed)
		.Meta("DisplayName", "Name");
	Class.Property("OptionDescription", &ThisClass::OptionDescription,
			 CPF_Edit | CPF_BlueprintVisible | BFPropertyMarkers::Exposed | BFPropertyMarkers::HasDescriptor)
		.Meta("DisplayName", "Description")
		.Meta("Descriptor", "Type=Manage, Unit=RichText");
	Class.Property("Canvas", &ThisClass::Canvas);
	Class.Property("SiteData", &ThisClass::SiteData);
}
