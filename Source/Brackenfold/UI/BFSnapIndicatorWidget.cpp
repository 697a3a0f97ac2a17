#include "Source/Brackenfold/UI/BFSnapIndicatorWidget.h"

#include "Platform/Framework/UMG/Border.h"
#include "Platform/Framework/UMG/Image.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFSnapIndicatorWidget, "/Script/Brackenfold")
{
	constexpr uint64 Visible = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	Class.Property("Tooltip", &ThisClass::Tooltip, Visible | CPF_InstancedReference | CPF_ExportObject);
	Class.Property("DotIndicator", &ThisClass::DotIndicator, Visible | CPF_InstancedReference | CPF_ExportObject);
	Class.Property("IndicatorLabelText", &ThisClass::IndicatorLabelText, Visible);
}
