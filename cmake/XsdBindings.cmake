# Typed XML bindings generated from the program's schemas by CodeSynthesis XSD (tree mapping), over Xerces-C.
pkg_check_modules(XERCES REQUIRED IMPORTED_TARGET xerces-c)
find_program(XSDCXX_EXECUTABLE NAMES xsdcxx REQUIRED)

# Generates <header_folder>/<schema name>.h and .cpp under the build's generated/ include root, with parsing
# and serialisation functions named after the schema's root element (the schema's own name), and adds them to
# the target.
function(domiq_xsd_binding target schema header_folder)
  get_filename_component(name ${schema} NAME_WE)
  set(out ${CMAKE_BINARY_DIR}/generated/${header_folder})
  add_custom_command(
    OUTPUT ${out}/${name}.h ${out}/${name}.cpp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${XSDCXX_EXECUTABLE} cxx-tree --std c++11 --generate-serialization --hxx-suffix .h --cxx-suffix .cpp
            --root-element ${name} --output-dir ${out} ${schema}
    DEPENDS ${schema}
    VERBATIM)
  set_source_files_properties(${out}/${name}.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON GENERATED ON)
  target_sources(${target} PRIVATE ${out}/${name}.cpp ${out}/${name}.h)
  target_link_libraries(${target} PUBLIC PkgConfig::XERCES)
endfunction()
