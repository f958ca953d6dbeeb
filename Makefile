# A thin front on the CMake presets.
.PHONY: run build test sanitize bench art format deps

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release

run: build
	./build/velmora

test: build
	ctest --preset release

sanitize: deps
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize
	ctest --preset sanitize

bench: build
	./build/velmora-bench

# make art remakes every picture and sound; make art NAME=assets/menu/bg.png only that one.
art:
	./art/make-all $(if $(NAME),"$(NAME)")

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

deps:
	@./tools/install-deps
