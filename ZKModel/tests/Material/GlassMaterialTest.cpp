#include <gtest/gtest.h>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKModel/Material/ElectricGlassMaterial.h"
#include "ZKModel/Material/MagicGlassMaterial.h"
#include "ZKModel/Material/matDesc.h"

namespace glass_material_test {

std::shared_ptr<matDesc> blueGlass()
{
    auto desc = std::make_shared<matDesc>();
    desc->setMatColor(RGBColor(10, 20, 200));
    desc->setDiffuse(0.9f);
    desc->setSpecular(0.1f);
    desc->setShininess(0.2f);
    desc->setEmissive(0.4f);
    desc->setTransparency(0.6f);
    return desc;
}

struct MagicCase
{
    MagicGlassMaterial::Flags flags;
    RGBColor color;
    float diffuse;
    float specular;
    float shininess;
    float emissive;
    float transparency;
};

TEST(MagicGlassMaterial, AnswersFollowTheFlags)
{
    const std::shared_ptr<matDesc> base = blueGlass();
    const RGBColor own(10, 20, 200);
    const RGBColor white(255, 255, 255);
    const RGBColor black(0, 0, 0);
    const float d = base->getDiffuse(), s = base->getSpecular(), sh = base->getShininess();
    const float e = base->getEmissive(), t = base->getTransparency();
    const MagicCase cases[] = {
        // glassOn, dimmedA, dimmedB, keepBaseColor, opaque
        {{false, false, false, false, true}, own, d, s, sh, e, t},
        {{true, false, false, false, true}, white, 0.5f, 0.3f, 0.78125f, 1.0f, 0.75f},
        {{true, true, false, false, true}, black, 0.5f, 0.3f, 0.78125f, 0.0f, 0.75f},
        {{true, false, true, false, true}, black, 0.5f, 0.3f, 0.78125f, 0.0f, 0.75f},
        {{true, true, true, false, true}, black, 0.5f, 0.3f, 0.78125f, 0.0f, 1.0f},
        {{true, false, false, true, true}, own, 0.5f, 0.3f, 0.78125f, 1.0f, 0.0f},
        {{true, true, true, true, false}, own, 0.5f, 0.3f, 0.78125f, 0.0f, 1.0f},
    };
    MagicGlassMaterial glass(base);
    for (const MagicCase& c : cases) {
        const auto lock = glass.setGlassProperties(c.flags.glassOn, c.flags.dimmedA, c.flags.dimmedB,
                                                   c.flags.keepBaseColor, c.flags.opaque);
        SCOPED_TRACE(testing::Message() << c.flags.glassOn << c.flags.dimmedA << c.flags.dimmedB
                                        << c.flags.keepBaseColor << c.flags.opaque);
        EXPECT_EQ(glass.getBaseColor(), c.color);
        EXPECT_FLOAT_EQ(glass.getDiffuse(), c.diffuse);
        EXPECT_FLOAT_EQ(glass.getSpecular(), c.specular);
        EXPECT_FLOAT_EQ(glass.getShininess(), c.shininess);
        EXPECT_FLOAT_EQ(glass.getRoughness(), 1.0f - c.shininess);
        EXPECT_FLOAT_EQ(glass.getEmissive(), c.emissive);
        EXPECT_FLOAT_EQ(glass.getTransparency(), c.transparency);
        EXPECT_EQ(glass.hasTransparencyInVectorView(), !c.flags.opaque);
        EXPECT_TRUE(glass.isValid());
        EXPECT_EQ(glass.getMatDesc(), base.get());
    }
}

TEST(MagicGlassMaterial, DefaultsAndCopiesKeepFlagsAndBase)
{
    const std::shared_ptr<matDesc> base = blueGlass();
    MagicGlassMaterial glass(base);
    const MagicGlassMaterial::Flags defaults = glass.getFlags();
    EXPECT_FALSE(defaults.glassOn);
    EXPECT_FALSE(defaults.dimmedA);
    EXPECT_TRUE(defaults.dimmedB);
    EXPECT_FALSE(defaults.keepBaseColor);
    EXPECT_TRUE(defaults.opaque);

    const auto lock = glass.setGlassProperties(true, false, false, false, false);
    const std::unique_ptr<MaterialAttributesInterface> copy(glass.makeCopy());
    EXPECT_EQ(copy->getBaseColor(), RGBColor(255, 255, 255));
    EXPECT_TRUE(copy->hasTransparencyInVectorView());
    EXPECT_EQ(copy->getMatDesc(), base.get());
}

TEST(GlassMaterialLocks, ReleasingLocksInReverseOrderRestoresEachState)
{
    MagicGlassMaterial glass(blueGlass());
    auto outer = glass.setGlassProperties(true, false, false, false, true);
    auto inner = glass.setGlassProperties(true, true, true, false, true);
    auto innerCopy = inner;
    inner.reset();
    EXPECT_TRUE(glass.getFlags().dimmedA); // a copy of the lock is still held
    innerCopy.reset();
    EXPECT_FALSE(glass.getFlags().dimmedA);
    EXPECT_TRUE(glass.getFlags().glassOn);
    outer.reset();
    EXPECT_FALSE(glass.getFlags().glassOn);
    EXPECT_TRUE(glass.getFlags().dimmedB);

    ElectricGlassMaterial electric(blueGlass());
    {
        const auto lock = electric.setGlassProperties(true);
        EXPECT_TRUE(electric.isLit());
        EXPECT_FLOAT_EQ(electric.getEmissive(), 1.0f);
    }
    EXPECT_FALSE(electric.isLit());
    EXPECT_FLOAT_EQ(electric.getEmissive(), 0.4f);
}

TEST(ElectricGlassMaterial, WithoutABaseAnswersFromADefaultDescription)
{
    ElectricGlassMaterial glass(nullptr);
    const matDesc defaults;
    EXPECT_EQ(glass.getMatDesc(), nullptr);
    EXPECT_FALSE(glass.isValid());
    EXPECT_EQ(glass.getBaseColor(), RGBColor(255, 255, 255));
    EXPECT_FLOAT_EQ(glass.getShadeContrast(), 0.31f);
    EXPECT_FLOAT_EQ(glass.getDiffuse(), defaults.getDiffuse());
    EXPECT_FLOAT_EQ(glass.getRoughness(), 1.0f - defaults.getShininess());
    EXPECT_FALSE(glass.hasTransparencyInVectorView());
    const auto lock = glass.setGlassProperties(true);
    EXPECT_FLOAT_EQ(glass.getEmissive(), 1.0f);
    EXPECT_FALSE(std::unique_ptr<MaterialAttributesInterface>(glass.makeCopy())->isValid());
}

} // namespace glass_material_test
