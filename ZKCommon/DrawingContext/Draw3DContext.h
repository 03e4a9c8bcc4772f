#pragma once
// Draw3DContext: what 3-D drawing code needs to set pens and line attributes without knowing whether it draws
// through a device context, into OpenGL (the program's render context) or only gathers the attributes.
// GatherPatterns3DContext is the gathering one: it keeps what is set and draws nothing.

#include <vector>

#include "ZKCommon/Colors/RGBColor.h"

class Document;
class Location3;
class drawingContext;

class Draw3DContext
{
public:
    virtual ~Draw3DContext() = default;

    // The document of the view drawn for.
    virtual Document& getDocument() = 0;
    virtual const Document& getDocument() const = 0;
    virtual unsigned short getLineWeight() const = 0;
    virtual void setLineWeight(unsigned short weight) = 0;
    virtual unsigned short getLineStyle() const = 0;
    virtual void setLineStyle(unsigned short style) = 0;
    virtual RGBColor getLineColor() const = 0;
    virtual void setLineColor(const RGBColor& colour) = 0;
    virtual bool getFirstOutputFlag() const = 0;
    virtual double getLineWeightScale() const = 0;
    virtual void selectSolidPen(unsigned short width, const RGBColor& colour) = 0;
    virtual void restoreSolidPen() = 0;
    virtual bool hasDeviceContext() const = 0;
    virtual bool testFlag() const = 0;
    virtual void firstHook() = 0;
    virtual void secondHook() = 0;
    virtual drawingContext& getDrawingContext() = 0;
    virtual const drawingContext& getDrawingContext() const = 0;
    virtual unsigned short getValue16() const = 0;
    virtual bool getSecondOutputFlag() const = 0;
    virtual bool isColorOutput() const = 0;

    // Fill patterns on faces. The defaults suit a context that paints through its 2-D drawing context with
    // thin lines in line colours.
    // Whether getDrawingContext answers a context (a gathering context has none).
    virtual bool hasDrawingContext() const { return true; }
    // Lines are drawn at their weights (scaled by getLineWeightScale) instead of one pixel wide.
    virtual bool getThickLines() const { return false; }
    // Lines take the colours asked for (not one colour for everything).
    virtual bool takesLineColors() const { return true; }
    // A context that renders the scene itself keeps the line colour and weight a pattern leaves behind.
    virtual bool isRenderingContext() const { return false; }
    // The pen of pattern lines: selected before a pattern is drawn, released after it.
    virtual void selectPatternPen(unsigned short /*width*/, const RGBColor& /*colour*/) {}
    virtual void releasePatternPen() {}
    // A context that takes model-space points draws pattern pieces itself.
    virtual bool drawsPointsIn3D() const { return false; }
    virtual void drawLine3D(const Location3& /*from*/, const Location3& /*to*/) {}
    virtual void drawPoints3D(const std::vector<Location3>& /*points*/) {}
};

class GatherPatterns3DContext : public Draw3DContext
{
public:
    // Both throw std::runtime_error: a gathering context has no view and no device.
    Document& getDocument() override;
    const Document& getDocument() const override;
    drawingContext& getDrawingContext() override;
    const drawingContext& getDrawingContext() const override;

    unsigned short getLineWeight() const override { return mLineWeight; }
    void setLineWeight(unsigned short weight) override { mLineWeight = weight; }
    unsigned short getLineStyle() const override { return mLineStyle; }
    void setLineStyle(unsigned short style) override { mLineStyle = style; }
    RGBColor getLineColor() const override { return mColour; }
    void setLineColor(const RGBColor& colour) override { mColour = colour; }
    bool getFirstOutputFlag() const override { return false; }
    double getLineWeightScale() const override { return 1.0; }
    void selectSolidPen(unsigned short, const RGBColor&) override {}
    void restoreSolidPen() override {}
    bool hasDeviceContext() const override { return true; }
    bool testFlag() const override { return false; }
    void firstHook() override {}
    void secondHook() override {}
    unsigned short getValue16() const override { return 0; }
    bool getSecondOutputFlag() const override { return true; }
    bool isColorOutput() const override { return true; }
    bool hasDrawingContext() const override { return false; }

private:
    RGBColor mColour{0, 0, 0};
    unsigned short mLineWeight = 0;
    unsigned short mLineStyle = 0;
};
