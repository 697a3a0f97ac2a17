// The indirect instanced draw: every line job is one quad of the line's thickness in pixels. Its
// depth orders the lines (the larger order key nearer, so it wins); the pixel shader applies the
// line's flags against the scene depth and the selection GBuffer and writes the colour
// premultiplied.

#include "/BrackenfoldRender/LineRasterCommon.glsl"

layout(std430, binding = 5) readonly buffer JobsBlock { FBFProjectedScreenSpaceLine InLines[]; };
layout(std430, binding = 2) readonly buffer MaxLineIdBlock { uint InMaxLineId; };

uniform ivec4 ViewRect;

#ifdef BF_VERTEX_SHADER
flat out uint JobIndex;
noperspective out float TestDepth;

void DrawLinesVS()
{
	FBFProjectedScreenSpaceLine Job = InLines[gl_InstanceID];
	vec2 Along = Job.End.xy - Job.Start.xy;
	float Length = length(Along);
	float Thickness = float(Job.Properties & 0xFFFFu) / 1000.0;
	float HalfWidth = max(Thickness, 1.0) * 0.5;
	vec2 Direction = Length > 1e-4 ? Along / Length : vec2(1.0, 0.0);
	vec2 Side = vec2(-Direction.y, Direction.x) * HalfWidth;
	// A dot (a line of no length) becomes a square of the thickness.
	vec2 Extend = Length > 1e-4 ? vec2(0.0) : Direction * HalfWidth;
	int Corner = gl_VertexID;
	bool bEnd = Corner >= 2;
	vec2 Pixel = (bEnd ? Job.End.xy + Extend : Job.Start.xy - Extend) + ((Corner & 1) != 0 ? Side : -Side);
	vec2 Size = vec2(ViewRect.zw - ViewRect.xy);
	vec2 Ndc = vec2((Pixel.x - float(ViewRect.x)) / Size.x * 2.0 - 1.0, 1.0 - (Pixel.y - float(ViewRect.y)) / Size.y * 2.0);
	float OrderDepth = (float(Job.OrderKey) + 1.0) / (float(InMaxLineId) + 2.0);
	gl_Position = vec4(Ndc, clamp(OrderDepth, 0.0, 1.0), 1.0);
	JobIndex = uint(gl_InstanceID);
	TestDepth = bEnd ? Job.End.w : Job.Start.w;
}
#endif

#ifdef BF_PIXEL_SHADER
flat in uint JobIndex;
noperspective in float TestDepth;
layout(binding = 0) uniform sampler2D DepthTexture;
layout(binding = 1) uniform sampler2D GBufferSelectionTexture;
uniform uint bHasSelectionTexture;
layout(location = 0) out vec4 OutColor;

const uint DrawWithDepthTest = 4u;
const uint DrawOnTopWithDepth = 8u;
const uint DrawDepthTestedOnMatchedSelectionIds = 16u;
const uint DrawBehind = 64u;

void DrawLinePS()
{
	FBFProjectedScreenSpaceLine Job = InLines[JobIndex];
	uint Flags = Job.Properties >> 24;
	ivec2 Pixel = ivec2(gl_FragCoord.xy);
	if (Job.bScreenSpace == 0u)
	{
		// Reversed depth: the scene's surface is nearer where its depth is greater.
		float SceneDepth = texelFetch(DepthTexture, Pixel, 0).r;
		bool bHidden = TestDepth < SceneDepth;
		if ((Flags & DrawBehind) != 0u)
		{
			if (!bHidden)
			{
				discard;
			}
		}
		else if ((Flags & DrawDepthTestedOnMatchedSelectionIds) != 0u)
		{
			// Depth-tested over selectable surfaces, on top elsewhere.
			vec2 Id = bHasSelectionTexture != 0u ? texelFetch(GBufferSelectionTexture, Pixel, 0).gb : vec2(0.0);
			if (bHidden && any(greaterThan(Id, vec2(0.0))))
			{
				discard;
			}
		}
		else if ((Flags & (DrawWithDepthTest | DrawOnTopWithDepth)) != 0u && bHidden)
		{
			discard;
		}
	}
	// Red in the top byte, alpha in the low byte; red, green and blue already in sRGB.
	vec4 Color = vec4(float(Job.Color >> 24), float(Job.Color >> 16 & 0xFFu), float(Job.Color >> 8 & 0xFFu), float(Job.Color & 0xFFu)) / 255.0;
	OutColor = vec4(Color.rgb * Color.a, Color.a);
}
#endif
