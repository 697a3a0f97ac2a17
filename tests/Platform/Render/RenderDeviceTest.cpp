/*
 * Checks the device and its thread from the bottom up: the context's version and limits, clearing
 * and reading back a target, and the order in which queued commands run. Work that touches GL goes
 * through the shared render thread, and results come back in captured locals that are read after
 * the flush. The last test covers the opposite case, where no render thread is active.
 */
#include "Platform/Render/RenderTargetBinding.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/Render/TextureReadback.h"
#include "tests/Support/RenderTestScene.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(RenderDeviceTest, ContextIsOpenGL45CoreWithMultisampling)
{
	BF_REQUIRE_RENDER_THREAD();
	GLint Major = 0;
	GLint Minor = 0;
	GLint Profile = 0;
	RenderTestScene::RunOnRenderThread([&] {
		glGetIntegerv(GL_MAJOR_VERSION, &Major);
		glGetIntegerv(GL_MINOR_VERSION, &Minor);
		glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &Profile);
	});
	// Packs the version into one number: 4.5 gives 45 and 4.6 gives 46, so newer contexts pass
	// too.
	EXPECT_GE(Major * 10 + Minor, 45);
	EXPECT_NE(Profile & GL_CONTEXT_CORE_PROFILE_BIT, 0);
	const FRenderDevice& Device = RenderTestScene::GetRenderThread()->GetDevice();
	EXPECT_GE(Device.GetMaxTargetSamples(), 4);
	EXPECT_GE(Device.GetLimits().MaxComputeWorkGroupCount[0], 65535);
}

TEST(RenderDeviceTest, ClearedTargetReadsBackItsColourTopRowFirst)
{
	BF_REQUIRE_RENDER_THREAD();
	std::vector<FColor> Texels;
	std::vector<FLinearColor> LinearTexel;
	RenderTestScene::RunOnRenderThread([&] {
		FRenderTexture Target(FRenderTextureDesc{.Width = 4, .Height = 3, .Format = ERenderFormat::RGBA8});
		FRenderTargetBinding Binding({&Target}, nullptr);
		// Inside the lambda a failed ASSERT leaves only the lambda; the size check after the flush
		// then ends the test.
		ASSERT_TRUE(Binding.IsComplete());
		const GLfloat Orange[4] = {1.0f, 0.5f, 0.0f, 1.0f};
		glClearNamedFramebufferfv(Binding.GetHandle(), GL_COLOR, 0, Orange);
		// Only the top row turns blue: texel row 0 is the image's top.
		glEnable(GL_SCISSOR_TEST);
		glScissor(0, 0, 4, 1);
		const GLfloat Blue[4] = {0.0f, 0.0f, 1.0f, 1.0f};
		glClearNamedFramebufferfv(Binding.GetHandle(), GL_COLOR, 0, Blue);
		// Scissoring is context state and would clip later clears as well.
		glDisable(GL_SCISSOR_TEST);
		Texels = TextureReadback::ReadColors(Target, FIntRect(0, 0, 4, 3));
		// The rectangle's maximum is exclusive, so this is the single texel (3, 2), the last of
		// the orange ones.
		LinearTexel = TextureReadback::ReadLinearColors(Target, FIntRect(3, 2, 4, 3));
	});
	ASSERT_EQ(Texels.size(), 12u);
	EXPECT_EQ(Texels[0], FColor(0, 0, 255, 255));
	EXPECT_EQ(Texels[11], FColor(255, 128, 0, 255));
	ASSERT_EQ(LinearTexel.size(), 1u);
	// Eight bits cannot hold 0.5: it is stored as 128, which reads back as about 0.50196.
	EXPECT_NEAR(LinearTexel[0].G, 128.0f / 255.0f, 1e-6f);
}

TEST(RenderDeviceTest, CommandsRunInOrderOnTheRenderThread)
{
	BF_REQUIRE_RENDER_THREAD();
	FRenderThread* RenderThread = RenderTestScene::GetRenderThread();
	std::vector<int> Order;
	bool bOnRenderThread = true;
	for (int Index = 0; Index < 5; ++Index)
	{
		// Index is copied because the loop moves on before the command runs.
		RenderThread->Enqueue([&, Index] {
			Order.push_back(Index);
			bOnRenderThread = bOnRenderThread && RenderThread->IsRenderThread();
		});
	}
	RenderThread->Flush();
	EXPECT_EQ(Order, (std::vector<int>{0, 1, 2, 3, 4}));
	EXPECT_TRUE(bOnRenderThread);
	EXPECT_FALSE(RenderThread->IsRenderThread());
}

TEST(RenderDeviceTest, WithoutRenderThreadCommandsRunAtOnce)
{
	ASSERT_EQ(FRenderThread::GetActive(), nullptr);
	bool bRan = false;
	EnqueueRenderCommand([&] { bRan = true; });
	EXPECT_TRUE(bRan);
	EXPECT_TRUE(IsInRenderingThread());
}
