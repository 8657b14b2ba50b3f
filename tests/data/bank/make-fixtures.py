#!/usr/bin/env python3
"""Writes the question-bank fixtures of tests/data/bank (run from anywhere; needs ImageMagick's convert).

One small file per format and kind, and the bad inputs that are files. Pictures are drawn here:
solid boxes whose places the tests know."""
import base64, os, subprocess, zipfile, io

here = os.path.dirname(os.path.abspath(__file__))


def picture(args, fmt):
    return subprocess.run(["convert"] + args + [fmt + ":-"], check=True, capture_output=True).stdout


# 400x300 map: three coloured boxes at known places.
MAP = ["-size", "400x300", "xc:white", "-fill", "#90CAF9", "-draw", "rectangle 40,40 139,89",
       "-fill", "#A5D6A7", "-draw", "rectangle 240,40 339,89", "-fill", "#EF9A9A", "-draw", "rectangle 40,200 139,249"]
map_png = picture(MAP, "png")
map_jpg = picture(MAP, "jpeg")
icon_png = picture(["-size", "60x30", "xc:#FFCC80"], "png")
diagram_png = picture(["-size", "120x60", "xc:#CE93D8"], "png")


def b64(data):
    return base64.b64encode(data).decode()


def write(name, text):
    with open(os.path.join(here, name), "w", encoding="utf-8") as f:
        f.write(text)


# Moodle XML: every kind the converter knows, and what it skips.
write("moodle-all.xml", f"""<?xml version="1.0" encoding="UTF-8"?>
<quiz>
  <question type="category"><category><text>$course$/Networks</text></category></question>
  <question type="multichoice">
    <name><text>Layers</text></name>
    <questiontext format="html"><text><![CDATA[<p>Which layer <b>routes</b> packets?</p><ul><li>think of IP</li><li>not MAC</li></ul><p><img src="@@PLUGINFILE@@/diagram.png" alt="d"></p>]]></text>
      <file name="diagram.png" path="/" encoding="base64">{b64(diagram_png)}</file>
    </questiontext>
    <generalfeedback format="html"><text>Routers work at the network layer.</text></generalfeedback>
    <single>true</single>
    <answer fraction="0" format="html"><text>Physical</text></answer>
    <answer fraction="100" format="html"><text>&lt;p&gt;Network&lt;/p&gt;</text></answer>
    <answer fraction="0" format="html"><text>Session</text></answer>
  </question>
  <question type="multichoice">
    <name><text>Protocols</text></name>
    <questiontext format="html"><text>Which are transport protocols?</text></questiontext>
    <single>false</single>
    <answer fraction="50"><text>TCP</text><feedback><text>yes</text></feedback></answer>
    <answer fraction="-50"><text>IP</text></answer>
    <answer fraction="50"><text>UDP</text></answer>
  </question>
  <question type="truefalse">
    <name><text>TF</text></name>
    <questiontext format="html"><text>A switch forwards frames by MAC address.</text></questiontext>
    <answer fraction="100"><text>true</text></answer>
    <answer fraction="0"><text>false</text></answer>
  </question>
  <question type="ddimageortext">
    <name><text>Boxes</text></name>
    <questiontext format="html"><text>Drag each name onto its box.</text></questiontext>
    <file name="map.png" path="/" encoding="base64">{b64(map_png)}</file>
    <drag><no>1</no><text>Blue</text><draggroup>1</draggroup></drag>
    <drag><no>2</no><text>Green</text><draggroup>1</draggroup></drag>
    <drag><no>3</no><text>Icon</text><draggroup>1</draggroup><file name="icon.png" path="/" encoding="base64">{b64(icon_png)}</file></drag>
    <drop><text>blue box</text><no>1</no><choice>1</choice><xleft>40</xleft><ytop>40</ytop></drop>
    <drop><text>green box</text><no>2</no><choice>2</choice><xleft>240</xleft><ytop>40</ytop></drop>
    <drop><text>red box</text><no>3</no><choice>3</choice><xleft>40</xleft><ytop>200</ytop></drop>
  </question>
  <question type="ddmarker">
    <name><text>Markers</text></name>
    <questiontext format="html"><text>Put the markers on the boxes.</text></questiontext>
    <file name="map.jpg" path="/" encoding="base64">{b64(map_jpg)}</file>
    <drag><no>1</no><text>A</text><noofdrags>1</noofdrags></drag>
    <drag><no>2</no><text>B</text><noofdrags>1</noofdrags></drag>
    <drag><no>3</no><text>C</text><noofdrags>1</noofdrags></drag>
    <drop><no>1</no><shape>rectangle</shape><coords>40,40;100,50</coords><choice>1</choice></drop>
    <drop><no>2</no><shape>circle</shape><coords>290,65;25</coords><choice>2</choice></drop>
    <drop><no>3</no><shape>polygon</shape><coords>40,200;139,200;139,249;40,249</coords><choice>3</choice></drop>
  </question>
  <question type="essay">
    <name><text>Essay</text></name>
    <questiontext format="html"><text>Describe a network.</text></questiontext>
  </question>
  <question type="multichoice">
    <name><text>No right</text></name>
    <questiontext format="html"><text>Nothing is right here.</text></questiontext>
    <single>true</single>
    <answer fraction="0"><text>a</text></answer>
    <answer fraction="0"><text>b</text></answer>
  </question>
  <question type="multichoice">
    <name><text>Lost picture</text></name>
    <questiontext format="html"><text><![CDATA[<p>See the picture.</p><img src="@@PLUGINFILE@@/gone.png">]]></text></questiontext>
    <single>true</single>
    <answer fraction="100"><text>yes</text></answer>
    <answer fraction="0"><text>no</text></answer>
  </question>
</quiz>
""")

write("gift-all.gift", """// GIFT: each kind once.
$CATEGORY: networks

::Q1:: Which device works at layer 3? {=Router#Right, it routes. ~Hub ~Switch}

::Q2:: Which are transport protocols? {~%50%TCP ~%50%UDP ~%-100%IP}

::Q3:: A hub repeats signals to every port. {T#It does.}

::Q4:: Name the layer-2 device. {=switch =bridge}

::Q5:: How many layers has the OSI model? {#7}

::Q6:: Match the layers. {=Transport -> TCP =Network -> IP}

::Q7:: Write about networks. {}

::Q8:: The \\{escaped\\} braces stay; the {=first ~second ~third} answer is missing here.
""")

write("aiken.txt", """Which port does HTTPS use?
A. 80
B. 443
C. 21
ANSWER: B

What does DNS resolve?
A) Names to addresses
B) Addresses to MAC addresses
ANSWER: A
""")

QTI21 = "http://www.imsglobal.org/xsd/imsqti_v2p1"
QTI22 = "http://www.imsglobal.org/xsd/imsqti_v2p2"
QTI30 = "http://www.imsglobal.org/xsd/imsqtiasi_v3p0"

write("qti21-choice.xml", f"""<?xml version="1.0" encoding="UTF-8"?>
<assessmentItem xmlns="{QTI21}" identifier="q1" title="Ports" adaptive="false" timeDependent="false">
  <responseDeclaration identifier="RESPONSE" cardinality="single" baseType="identifier">
    <correctResponse><value>B</value></correctResponse>
  </responseDeclaration>
  <itemBody>
    <p>Which port does <em>SSH</em> use?</p>
    <choiceInteraction responseIdentifier="RESPONSE" shuffle="false" maxChoices="1">
      <prompt>Choose one.</prompt>
      <simpleChoice identifier="A">21</simpleChoice>
      <simpleChoice identifier="B">22</simpleChoice>
      <simpleChoice identifier="C">23</simpleChoice>
    </choiceInteraction>
  </itemBody>
  <modalFeedback outcomeIdentifier="FEEDBACK" identifier="B" showHide="show">SSH listens on 22.</modalFeedback>
</assessmentItem>
""")

svg = b"""<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"><rect x="10" y="10" width="80" height="40" fill="#90CAF9"/></svg>"""

def qti_item(ns, ident, title, decl, body, v3=False):
    if v3:
        return f"""<?xml version="1.0" encoding="UTF-8"?>
<qti-assessment-item xmlns="{ns}" identifier="{ident}" title="{title}">
{decl}
<qti-item-body>{body}</qti-item-body>
</qti-assessment-item>
"""
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<assessmentItem xmlns="{ns}" identifier="{ident}" title="{title}" adaptive="false" timeDependent="false">
{decl}
<itemBody>{body}</itemBody>
</assessmentItem>
"""

items = {
 "items/multi.xml": qti_item(QTI22, "multi", "Multi", """<responseDeclaration identifier="RESPONSE" cardinality="multiple" baseType="identifier">
<correctResponse><value>A</value><value>C</value></correctResponse></responseDeclaration>""",
  """<p>Which are private ranges? <img src="../images/diagram.svg"/></p>
<choiceInteraction responseIdentifier="RESPONSE" maxChoices="0">
<simpleChoice identifier="A">10.0.0.0/8</simpleChoice><simpleChoice identifier="B">8.8.8.0/24</simpleChoice><simpleChoice identifier="C">192.168.0.0/16</simpleChoice>
</choiceInteraction>"""),
 "items/hotspot.xml": qti_item(QTI22, "hot", "Hot", """<responseDeclaration identifier="RESPONSE" cardinality="single" baseType="identifier">
<correctResponse><value>GREEN</value></correctResponse></responseDeclaration>""",
  """<hotspotInteraction responseIdentifier="RESPONSE" maxChoices="1"><prompt>Click the green box.</prompt>
<object type="image/png" width="400" height="300" data="../images/map.png">map</object>
<hotspotChoice identifier="BLUE" shape="rect" coords="40,40,140,90"/>
<hotspotChoice identifier="GREEN" shape="circle" coords="290,65,25"/>
<hotspotChoice identifier="RED" shape="rect" coords="40,200,140,250"/>
</hotspotInteraction>"""),
 "items/gapmatch.xml": qti_item(QTI22, "gap", "Gaps", """<responseDeclaration identifier="RESPONSE" cardinality="multiple" baseType="directedPair">
<correctResponse><value>G1 H1</value><value>G2 H2</value></correctResponse></responseDeclaration>""",
  """<graphicGapMatchInteraction responseIdentifier="RESPONSE"><prompt>Drag the tags onto the boxes.</prompt>
<object type="image/png" width="400" height="300" data="../images/map.png">map</object>
<gapImg identifier="G1" matchMax="1"><object type="image/png" width="60" height="30" data="../images/icon.png">Icon</object></gapImg>
<gapText identifier="G2" matchMax="1">Green</gapText>
<associableHotspot identifier="H1" shape="rect" coords="40,40,140,90" matchMax="1"/>
<associableHotspot identifier="H2" shape="poly" coords="240,40,340,40,340,90,240,90" matchMax="1"/>
</graphicGapMatchInteraction>"""),
 "items/text-entry.xml": qti_item(QTI22, "te", "Entry", """<responseDeclaration identifier="RESPONSE" cardinality="single" baseType="string">
<correctResponse><value>22</value></correctResponse></responseDeclaration>""",
  """<p>SSH port: <textEntryInteraction responseIdentifier="RESPONSE"/></p>"""),
 "items/v3.xml": qti_item(QTI30, "v3", "Three", """<qti-response-declaration identifier="RESPONSE" cardinality="single" base-type="identifier">
<qti-correct-response><qti-value>Y</qti-value></qti-correct-response></qti-response-declaration>""",
  """<p>Is this QTI 3?</p><qti-choice-interaction response-identifier="RESPONSE" max-choices="1">
<qti-simple-choice identifier="Y">Yes</qti-simple-choice><qti-simple-choice identifier="N">No</qti-simple-choice></qti-choice-interaction>""", v3=True),
}

manifest = """<?xml version="1.0" encoding="UTF-8"?>
<manifest xmlns="http://www.imsglobal.org/xsd/imscp_v1p1" identifier="pkg">
  <metadata><lom xmlns="http://ltsc.ieee.org/xsd/LOM"><general><title><string>Network drill</string></title></general></lom></metadata>
  <organizations/>
  <resources>
""" + "".join(f'    <resource identifier="r{i}" type="imsqti_item_xmlv2p2" href="{name}"><file href="{name}"/></resource>\n'
              for i, name in enumerate(items)) + """    <resource identifier="rx" type="imsqti_item_xmlv2p2" href="http://example.invalid/item.xml"/>
  </resources>
</manifest>
"""

def write_zip(name, entries):
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", zipfile.ZIP_DEFLATED) as z:
        for entry, data in entries:
            info = zipfile.ZipInfo(entry, date_time=(2026, 12, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)
    with open(os.path.join(here, name), "wb") as f:
        f.write(buf.getvalue())

write_zip("qti-package.zip", [("imsmanifest.xml", manifest)] + list(items.items()) +
          [("images/map.png", map_png), ("images/icon.png", icon_png), ("images/diagram.svg", svg)])

# Bad inputs that are files; the bombs are made by the tests themselves.
write_zip("bad-zipslip.zip", [("imsmanifest.xml", manifest), ("../evil.xml", "<x/>")])
write_zip("bad-absolute.zip", [("imsmanifest.xml", manifest), ("/etc/evil.xml", "<x/>")])
write("bad-moodle.xml", """<?xml version="1.0"?>
<quiz>
  <question type="multichoice">
    <questiontext><text>Broken</text></questiontext>
  </questoin>
</quiz>
""")
write("bad-gift.gift", """::Q1:: Fine {=a ~b}

::Q2:: Never closed {=a ~b
""")
write("bad-entities.xml", """<?xml version="1.0"?>
<!DOCTYPE quiz [
 <!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
 <!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
 <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
 <!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">
]>
<quiz><question type="truefalse"><questiontext><text>&d;</text></questiontext>
<answer fraction="100"><text>true</text></answer><answer fraction="0"><text>false</text></answer></question></quiz>
""")
write("bad-external-entity.xml", """<?xml version="1.0"?>
<!DOCTYPE quiz [ <!ENTITY x SYSTEM "file:///etc/passwd"> ]>
<quiz><question type="truefalse"><questiontext><text>&x;</text></questiontext></question></quiz>
""")
svg_external = b"""<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="100" height="100"><image xlink:href="/etc/hostname" width="100" height="100"/></svg>"""
write_zip("bad-svg-external.zip", [("imsmanifest.xml", """<manifest><resources><resource type="imsqti_item_xmlv2p2" href="item.xml"/></resources></manifest>"""),
          ("item.xml", qti_item(QTI22, "s", "Svg", """<responseDeclaration identifier="R"><correctResponse><value>A</value></correctResponse></responseDeclaration>""",
          """<hotspotInteraction responseIdentifier="R" maxChoices="1"><object data="pic.svg" type="image/svg+xml"/><hotspotChoice identifier="A" shape="rect" coords="0,0,50,50"/></hotspotInteraction>""")),
          ("pic.svg", svg_external)])
write_zip("bad-nested.zip", [("imsmanifest.xml", """<manifest><resources><resource type="imsqti_item_xmlv2p2" href="inner.zip"/></resources></manifest>"""),
          ("inner.zip", b"PK\x05\x06" + b"\0" * 18)])
