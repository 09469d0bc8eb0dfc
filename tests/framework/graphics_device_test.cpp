/*
 * Runs a real graphics device on headless SDL drivers and checks clear colours, the refusals of
 * the 3D calls and the clean-up after a failed start. Colours are checked twice, as the draw
 * colour the renderer holds and as a pixel read back from it. For 3D, the bindings are added one
 * by one, and each error message shows which check comes next, until only the general refusal is
 * left. The last test makes the creation of the renderer fail and then creates a second device in
 * the same process.
 */
#include "HeadlessSdl.h"

#include "Microsoft/Xna/Framework/Graphics/BasicEffect.h"
#include "Microsoft/Xna/Framework/Graphics/GraphicsDevice.h"
#include "Microsoft/Xna/Framework/Graphics/IndexBuffer.h"
#include "Microsoft/Xna/Framework/Graphics/VertexBuffer.h"

#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;

// The drivers are chosen in SetUp because each test body creates its device, which reads that
// choice.
class Device : public ::testing::Test {
  protected:
    void SetUp() override { TestSupport::UseHeadlessDrivers(); }
};

// Runs an action and gives back its error text, so that a list of refusals can be compared line by
// line. Exceptions other than std::runtime_error pass through, and a call that returns normally
// gives a text that no check expects.
std::string messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no exception)";
}

TEST_F(Device, ClearWithAByteColourSetsExactlyThatDrawColour)
{
    GraphicsDevice device;
    SDL_Renderer* renderer = device.GetRendererInternal();
    ASSERT_NE(renderer, nullptr);
    // Every byte value survives the trip through the 0..1 float form.
    for (int v = 0; v <= 255; ++v) {
        const auto b = static_cast<unsigned char>(v);
        // Green runs against red and blue, so v = 100 asks for 100, 155, 100 and a green value
        // taken from another channel shows at once. A conversion back from float that cut off
        // instead of rounding could come out one too low.
        device.Clear(Color(b, static_cast<unsigned char>(255 - v), b, 255));
        Uint8 r = 0, g = 0, bl = 0, a = 0;
        // ASSERT stops at the first wrong value instead of reporting up to 256 of them.
        ASSERT_TRUE(SDL_GetRenderDrawColor(renderer, &r, &g, &bl, &a));
        ASSERT_EQ(r, v);
        ASSERT_EQ(g, 255 - v);
        ASSERT_EQ(bl, v);
        ASSERT_EQ(a, 255);
    }
    // Here red and blue differ, 100 against 237, so this colour also shows a swap of those two,
    // which the loop cannot.
    device.Clear(CornflowerBlue);
    TestSupport::Snapshot shot(renderer);
    ASSERT_TRUE(shot.valid());
    EXPECT_EQ(shot.at(400, 240), (TestSupport::Rgba{100, 149, 237, 255}));
}

TEST_F(Device, ThreeDimensionalCallsCheckTheirBindingsThenRefuse)
{
    GraphicsDevice device;
    VertexBuffer vertices(device, 3);
    IndexBuffer indices(device, 3);
    BasicEffect effect(device);
    const std::string unsupported = "3D rendering is not supported by the SDL renderer backend.";

    // With nothing bound, both kinds of draw complain about the vertex buffer first.
    EXPECT_EQ(messageOf([&] { device.DrawPrimitives(PrimitiveType::TriangleList, 0, 1); }),
              "GraphicsDevice::DrawPrimitives: no vertex buffer is bound. Call SetVertexBuffer(...) before "
              "DrawPrimitives.");
    EXPECT_EQ(messageOf([&] { device.DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, 0, 1); }),
              "GraphicsDevice::DrawIndexedPrimitives: no vertex buffer is bound. Call SetVertexBuffer(...) before "
              "DrawIndexedPrimitives.");
    // Now the two part: the plain draw goes on to ask for an effect, while the indexed draw asks
    // for its index buffer before the effect.
    device.SetVertexBuffer(&vertices);
    EXPECT_EQ(messageOf([&] { device.DrawPrimitives(PrimitiveType::TriangleList, 0, 1); }),
              "GraphicsDevice::DrawPrimitives: no effect applied. Call BasicEffect::Apply() before DrawPrimitives.");
    EXPECT_EQ(messageOf([&] { device.DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, 0, 1); }),
              "GraphicsDevice::DrawIndexedPrimitives: no index buffer is bound. Call SetIndexBuffer(...) before "
              "DrawIndexedPrimitives.");
    device.SetIndexBuffer(&indices);
    EXPECT_EQ(messageOf([&] { device.DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, 0, 1); }),
              "GraphicsDevice::DrawIndexedPrimitives: no effect applied. Call BasicEffect::Apply() before "
              "DrawIndexedPrimitives.");
    // All bindings are in place from here, so the next three calls get as far as the check of
    // their offsets. Each passes one non-zero offset and keeps the others at 0, so the message
    // belongs to that one.
    effect.Apply();
    EXPECT_EQ(messageOf([&] { device.DrawPrimitives(PrimitiveType::TriangleList, 1, 1); }),
              "GraphicsDevice::DrawPrimitives: non-zero vertexStart is not yet supported by the XELO backend.");
    EXPECT_EQ(messageOf([&] { device.DrawIndexedPrimitives(PrimitiveType::TriangleList, 2, 0, 1); }),
              "GraphicsDevice::DrawIndexedPrimitives: non-zero 'baseVertex' is not yet supported by the XELO backend "
              "(PARTIAL).");
    EXPECT_EQ(messageOf([&] { device.DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, 3, 1); }),
              "GraphicsDevice::DrawIndexedPrimitives: non-zero 'startIndex' is not yet supported by the XELO backend "
              "(PARTIAL).");

    // With zero offsets every earlier check passes, and what remains is the general refusal.
    EXPECT_EQ(messageOf([&] { device.DrawPrimitives(PrimitiveType::TriangleList, 0, 1); }), unsupported);
    EXPECT_EQ(messageOf([&] { device.DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, 0, 1); }), unsupported);
    EXPECT_EQ(messageOf([&] { device.SetDepthTestEnabled(true); }), unsupported);
    EXPECT_EQ(messageOf([&] { device.Clear(White, 1.0f); }), unsupported);
    EXPECT_EQ(messageOf([&] { vertices.SetData({VertexPositionColor{}}); }), unsupported);
    EXPECT_EQ(messageOf([&] { indices.SetData({0, 1, 2}); }), unsupported);
    // Only a part of this message is fixed, so it is searched for and not compared whole. The null
    // vertex data does not change the answer.
    EXPECT_NE(messageOf([&] {
                  device.DrawUserPrimitives(PrimitiveType::TriangleList, nullptr, 0, 1);
              }).find("not implemented yet in the XELO 3D subset (STUB)"),
              std::string::npos);
    EXPECT_NE(messageOf([&] {
                  device.DrawUserIndexedPrimitives(PrimitiveType::TriangleList, nullptr, 0, 0, nullptr, 0, 1);
              }).find("not implemented yet in the XELO 3D subset (STUB)"),
              std::string::npos);
}

} // namespace

// A device that fails part-way has no destructor run: what it made so far must
// still go back, or a second attempt would find the window and the video
// subsystem of the first.
TEST_F(Device, ADeviceWhoseRendererFailsGivesBackItsWindowAndTheVideoSubsystem)
{
    // No renderer has this name, so the window is already there when creating the renderer fails.
    // The override priority puts this choice above hints set normally or in the environment.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "no-such-renderer", SDL_HINT_OVERRIDE);
    const std::string message = messageOf([] { GraphicsDevice device; });
    EXPECT_EQ(message.rfind("SDL_CreateRenderer failed: ", 0), 0u) << message;
    // SDL counts the starts of a subsystem, so 0 means that each start was matched by a stop.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    // Starting at -1 makes sure that the 0 checked below was written by SDL. The returned list
    // belongs to the caller and is freed at once, as only the count matters.
    int windows = -1;
    SDL_free(SDL_GetWindows(&windows));
    EXPECT_EQ(windows, 0);

    // The hint has to be replaced at the same priority, since a weaker one would leave the
    // unusable name in force.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    GraphicsDevice device;
    EXPECT_NE(device.GetRendererInternal(), nullptr);
}
