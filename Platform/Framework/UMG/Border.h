// UBorder: a widget that frames one content widget with a background colour.
#pragma once

#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Framework/UMG/Widget.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class UBorder : public UWidget
{
	DECLARE_CLASS(UBorder, UWidget)

public:
	void SetContent(UWidget* InContent) { Content = InContent; }
	UWidget* GetContent() const { return Content.Get(); }
	void SetBrushColor(const FLinearColor& Color) { BrushColor = Color; }
	const FLinearColor& GetBrushColor() const { return BrushColor; }

	TObjectPtr<UWidget> Content;
	FLinearColor BrushColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
};
