// Registration of the user-interface widgets.
#include "Platform/Framework/UMG/Border.h"
#include "Platform/Framework/UMG/CanvasPanelSlot.h"
#include "Platform/Framework/UMG/Image.h"
#include "Platform/Framework/UMG/UserWidget.h"
#include "Platform/Framework/UMG/Widget.h"
#include "Platform/Framework/Engine/Texture2D.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UWidget, "/Script/UMG")
{
	// Only the slot is registered; visibility, render translation, cached size and the desktop
	// content are members that reflection doesn't see.
	Class.Property("Slot", &ThisClass::Slot);
}

IMPLEMENT_CLASS(UPanelSlot, "/Script/UMG")
{
}

IMPLEMENT_CLASS(UCanvasPanelSlot, "/Script/UMG")
{
	Class.Property("Position", &ThisClass::Position);
}

IMPLEMENT_CLASS(UUserWidget, "/Script/UMG")
{
}

IMPLEMENT_CLASS(UBorder, "/Script/UMG")
{
	Class.Property("Content", &ThisClass::Content);
	Class.Property("BrushColor", &ThisClass::BrushColor);
}

IMPLEMENT_CLASS(UImage, "/Script/UMG")
{
	// The reflected name is a string written apart from the member pointer, so renaming the member
	// alone leaves the property's name as it was.
	Class.Property("BrushTexture", &ThisClass::BrushTexture);
	Class.Property("ColorAndOpacity", &ThisClass::ColorAndOpacity);
}
