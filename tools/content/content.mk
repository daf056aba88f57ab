# Renders the game's art and sound from their text sources. From the repository root:
#
#   make -s -j8 -f tools/content/content.mk OUT=build/content
#
#   content/art/X.svg      ->  $(OUT)/art/X.png, and a line of $(OUT)/art/sprites.txt
#   content/sound/X.sox    ->  $(OUT)/sound/X.wav      (see render_effect.sh)
#   content/sound/X.abc    ->  $(OUT)/sound/X.wav      (see render_score.sh)
#   Dosis ExtraBold        ->  $(OUT)/fonts/main.otf
#
# Every output is written under another name and then renamed, so neither a running game nor an
# interrupted build ever sees half a file.

TOOLS := $(patsubst %/,%,$(dir $(lastword $(MAKEFILE_LIST))))

SRC := content
OUT := build/content
FONT := /usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf
SOUNDFONT := /usr/share/sounds/sf2/TimGM6mb.sf2

ifeq ($(strip $(OUT)),)
  $(error OUT must name the output folder)
endif

SHELL := bash
MAKEFLAGS += --no-builtin-rules
export LC_ALL := C

# $(call files,FOLDER,EXTENSION)
files = $(if $(wildcard $1),$(sort $(shell find $1 -type f -name '*.$2')))

DRAWINGS := $(call files,$(SRC)/art,svg)
SPRITES := $(DRAWINGS:$(SRC)/%.svg=$(OUT)/%.png)
EFFECTS := $(patsubst $(SRC)/%.sox,$(OUT)/%.wav,$(call files,$(SRC)/sound,sox))
SCORES := $(patsubst $(SRC)/%.abc,$(OUT)/%.wav,$(call files,$(SRC)/sound,abc))
VOICES := $(wildcard $(SRC)/sound/voices.txt)

CLASHES := $(filter $(EFFECTS),$(SCORES))
ifneq ($(CLASHES),)
  $(error $(CLASHES:$(OUT)/%.wav=$(SRC)/%.sox) has a score of the same name)
endif

STALE := $(filter-out $(SPRITES) $(EFFECTS) $(SCORES),\
           $(call files,$(OUT)/art,png) $(call files,$(OUT)/sound,wav))

# $(call publish,COMMAND) runs a command that writes $(PART), then moves that into place.
PART = $@.$$$$.part
publish = mkdir -p $(@D) && $1 && mv -f $(PART) $@ || \
          { rm -f $(PART); echo "$<: error: cannot build $@" >&2; exit 1; }

.PHONY: all prune always

# Scores take longest, so they start first.
all: $(SCORES) $(EFFECTS) $(SPRITES) $(OUT)/art/sprites.txt $(OUT)/fonts/main.otf prune

$(SPRITES): $(OUT)/%.png: $(SRC)/%.svg
	$(call publish,rsvg-convert --format png --output $(PART) $<)

$(EFFECTS): $(OUT)/%.wav: $(SRC)/%.sox $(VOICES) $(addprefix $(TOOLS)/,render_effect.sh recipe.awk audio.sh)
	$(call publish,bash $(TOOLS)/render_effect.sh $< $(PART) $(VOICES))

$(SCORES): $(OUT)/%.wav: $(SRC)/%.abc $(SOUNDFONT) $(addprefix $(TOOLS)/,render_score.sh audio.sh)
	$(call publish,bash $(TOOLS)/render_score.sh $< $(PART) $(SOUNDFONT))

$(OUT)/fonts/main.otf: $(FONT)
	$(call publish,cp $< $(PART))

# Timestamps cannot tell that a drawing was deleted or renamed, so the index is worked out on every
# run and replaced only when it differs.
$(OUT)/art/sprites.txt: always
	mkdir -p $(@D) && bash $(TOOLS)/index_sprites.sh $(SRC)/art $@

prune:
	$(if $(STALE),rm -f $(STALE),:)

$(FONT):
	$(error $@ is missing: install fonts-dosis)

$(SOUNDFONT):
	$(error $@ is missing: install timgm6mb-soundfont)
