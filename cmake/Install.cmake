# `cmake --install build/release --prefix DIR` makes a game that runs from wherever DIR goes:
# DIR/bin/purrlo-cats finds its assets in DIR/share/purrlo-cats, and the notices of the work of
# others that it ships and links lie in DIR/share/doc/purrlo-cats.

install(TARGETS purrlo-cats RUNTIME DESTINATION bin)
# The staged folder also holds the drawing tool's lists of what each atlas was drawn from.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/purrlo-cats
        PATTERN "*.d" EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/notices/ DESTINATION share/doc/purrlo-cats/notices)
