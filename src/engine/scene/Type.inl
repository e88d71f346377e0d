// Template half of Type.h.

namespace detail {

template <typename M>
const TypeInfo* RecordTypeOf() {
    if constexpr (Described<M> && !std::is_base_of_v<Object, M>)
        return &TypeOf<M>();
    else if constexpr (requires { typename M::element_type; })
        return RecordTypeOf<typename M::element_type>();
    else if constexpr (requires(const M& m) {
                           typename M::value_type;
                           m.begin();
                       })
        return RecordTypeOf<typename M::value_type>();
    else
        return nullptr;
}

template <typename T, typename M>
class MemberAccess final : public FieldAccess {
public:
    explicit MemberAccess(M T::*member) : m_member(member) {}
    void Read(void* o, const Data& d, ReadContext& ctx) const override { FieldTraits<M>::Read(At(o), d, ctx); }
    void Write(const void* o, Data& out, WriteContext& ctx) const override { out = FieldTraits<M>::Write(At(o), ctx); }
    void Copy(void* dst, const void* src, CopyContext& ctx) const override {
        FieldTraits<M>::Copy(At(dst), At(src), ctx);
    }
    const ChannelInfo& Channels() const override { return FieldTraits<M>::Channels(); }
    float GetChannel(const void* o, int c) const override { return FieldTraits<M>::Get(At(o), c); }
    void SetChannel(void* o, int c, float v) const override { FieldTraits<M>::Set(At(o), c, v); }
    const TypeInfo* Record() const override { return RecordTypeOf<M>(); }

private:
    M& At(void* o) const { return static_cast<T*>(o)->*m_member; }
    const M& At(const void* o) const { return static_cast<const T*>(o)->*m_member; }
    M T::*m_member;
};

template <typename T, typename V>
class PropertyAccess final : public FieldAccess {
public:
    using Getter = std::function<V(const T&)>;
    using Setter = std::function<void(T&, const V&)>;
    PropertyAccess(Getter get, Setter set) : m_get(std::move(get)), m_set(std::move(set)) {}
    void Read(void* o, const Data& d, ReadContext& ctx) const override {
        V value = m_get(*static_cast<T*>(o));
        FieldTraits<V>::Read(value, d, ctx);
        m_set(*static_cast<T*>(o), value);
    }
    void Write(const void* o, Data& out, WriteContext& ctx) const override {
        out = FieldTraits<V>::Write(m_get(*static_cast<const T*>(o)), ctx);
    }
    void Copy(void* dst, const void* src, CopyContext& ctx) const override {
        V value = m_get(*static_cast<T*>(dst));
        FieldTraits<V>::Copy(value, m_get(*static_cast<const T*>(src)), ctx);
        m_set(*static_cast<T*>(dst), value);
    }
    const ChannelInfo& Channels() const override { return FieldTraits<V>::Channels(); }
    float GetChannel(const void* o, int c) const override {
        return FieldTraits<V>::Get(m_get(*static_cast<const T*>(o)), c);
    }
    void SetChannel(void* o, int c, float v) const override {
        V value = m_get(*static_cast<T*>(o));
        FieldTraits<V>::Set(value, c, v);
        m_set(*static_cast<T*>(o), value);
    }
    void SetChannels(void* o, const int* channels, const float* values, int count) const override {
        V value = m_get(*static_cast<T*>(o));
        for (int i = 0; i < count; ++i) FieldTraits<V>::Set(value, channels[i], values[i]);
        m_set(*static_cast<T*>(o), value);
    }
    const TypeInfo* Record() const override { return RecordTypeOf<V>(); }

private:
    Getter m_get;
    Setter m_set;
};

/// A base type's field seen from the derived type: adjusts the object pointer first.
template <typename T, typename B>
class BaseAccess final : public FieldAccess {
public:
    explicit BaseAccess(std::shared_ptr<const FieldAccess> inner) : m_inner(std::move(inner)) {}
    void Read(void* o, const Data& d, ReadContext& ctx) const override { m_inner->Read(Up(o), d, ctx); }
    void Write(const void* o, Data& out, WriteContext& ctx) const override { m_inner->Write(Up(o), out, ctx); }
    void Copy(void* dst, const void* src, CopyContext& ctx) const override { m_inner->Copy(Up(dst), Up(src), ctx); }
    const ChannelInfo& Channels() const override { return m_inner->Channels(); }
    float GetChannel(const void* o, int c) const override { return m_inner->GetChannel(Up(o), c); }
    void SetChannel(void* o, int c, float v) const override { m_inner->SetChannel(Up(o), c, v); }
    void SetChannels(void* o, const int* channels, const float* values, int count) const override {
        m_inner->SetChannels(Up(o), channels, values, count);
    }
    const TypeInfo* Record() const override { return m_inner->Record(); }

private:
    static void* Up(void* o) { return static_cast<B*>(static_cast<T*>(o)); }
    static const void* Up(const void* o) { return static_cast<const B*>(static_cast<const T*>(o)); }
    std::shared_ptr<const FieldAccess> m_inner;
};

template <typename A>
constexpr ArgKind ArgKindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>)
        return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgKind::String;
    else
        return ArgKind::Object;
}

template <typename A>
std::decay_t<A> ArgValue(const CallArg& arg) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return std::holds_alternative<bool>(arg) ? std::get<bool>(arg) : false;
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>)
        return static_cast<D>(std::holds_alternative<int>(arg) ? std::get<int>(arg) : 0);
    else if constexpr (std::is_floating_point_v<D>)
        return std::holds_alternative<float>(arg) ? std::get<float>(arg) : 0.0f;
    else if constexpr (std::is_same_v<D, std::string>)
        return std::holds_alternative<std::string>(arg) ? std::get<std::string>(arg) : std::string();
    else {
        static_assert(std::is_pointer_v<D>, "bound methods take bool, int, float, text or an object pointer");
        Object* object = std::holds_alternative<Object*>(arg) ? std::get<Object*>(arg) : nullptr;
        return dynamic_cast<D>(object);
    }
}

}  // namespace detail

template <typename T>
template <typename B>
Type<T>& Type<T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeInfo& base = TypeOf<B>();
    m_info.base = &base;
    for (const FieldInfo& field : base.fields)
        m_info.fields.push_back(
            {field.name, std::make_shared<detail::BaseAccess<T, B>>(field.access), field.transient});
    for (const MethodInfo& method : base.methods) {
        MethodInfo inherited = method;
        auto invoke = method.invoke;
        inherited.invoke = [invoke](void* o, const CallArg& a) { invoke(static_cast<B*>(static_cast<T*>(o)), a); };
        m_info.methods.push_back(std::move(inherited));
    }
    if (base.records) {
        auto records = base.records;
        m_info.records = [records](void* o, const RecordVisitor& visit) {
            records(static_cast<B*>(static_cast<T*>(o)), visit);
        };
    }
    return *this;
}

template <typename T>
template <typename M>
Type<T>& Type<T>::Field(std::string name, M T::*member, bool transient) {
    m_info.fields.push_back({std::move(name), std::make_shared<detail::MemberAccess<T, M>>(member), transient});
    return *this;
}

template <typename T>
template <typename V>
Type<T>& Type<T>::Property(std::string name, V (T::*get)() const, void (T::*set)(V)) {
    m_info.fields.push_back({std::move(name),
                             std::make_shared<detail::PropertyAccess<T, V>>([get](const T& o) { return (o.*get)(); },
                                                                            [set](T& o, const V& v) { (o.*set)(v); }),
                             false});
    return *this;
}

template <typename T>
template <typename V>
Type<T>& Type<T>::Property(std::string name, const V& (T::*get)() const, void (T::*set)(const V&)) {
    m_info.fields.push_back({std::move(name),
                             std::make_shared<detail::PropertyAccess<T, V>>([get](const T& o) { return (o.*get)(); },
                                                                            [set](T& o, const V& v) { (o.*set)(v); }),
                             false});
    return *this;
}

template <typename T>
template <typename V>
Type<T>& Type<T>::Property(std::string name, V (T::*get)() const, void (T::*set)(const V&)) {
    m_info.fields.push_back({std::move(name),
                             std::make_shared<detail::PropertyAccess<T, V>>([get](const T& o) { return (o.*get)(); },
                                                                            [set](T& o, const V& v) { (o.*set)(v); }),
                             false});
    return *this;
}

template <typename T>
Type<T>& Type<T>::Method(std::string name, void (T::*method)()) {
    m_info.methods.push_back(
        {std::move(name), ArgKind::None, [method](void* o, const CallArg&) { (static_cast<T*>(o)->*method)(); }});
    return *this;
}

template <typename T>
template <typename A>
Type<T>& Type<T>::Method(std::string name, void (T::*method)(A)) {
    m_info.methods.push_back({std::move(name), detail::ArgKindOf<A>(), [method](void* o, const CallArg& a) {
                                  (static_cast<T*>(o)->*method)(detail::ArgValue<A>(a));
                              }});
    if constexpr (std::is_enum_v<std::decay_t<A>>)
        m_info.methods.back().enumValues = &EnumNames<std::decay_t<A>>::values;
    return *this;
}

namespace detail {
template <typename T>
TypeInfo* BuildTypeInfo() {
    auto* info = new TypeInfo;  // lives for the whole program, like the type itself
    info->name = typeid(T).name();
    info->shortName = info->name;
    if constexpr (std::is_base_of_v<Object, T>) {
        info->isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
        info->fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    }
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info->create = [] { return std::unique_ptr<Component>(new T()); };
    } else if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info->createObject = [] { return std::unique_ptr<Object>(new T()); };
    }
    return info;
}
}  // namespace detail

template <typename T>
TypeInfo& TypeOf() {
    static TypeInfo* info = [] {
        TypeInfo* built = detail::BuildTypeInfo<T>();
        if constexpr (Described<T>) {
            Type<T> builder(*built);
            T::Describe(builder);
        }
        return built;
    }();
    return *info;
}

template <typename T>
const TypeInfo& TypeRegistry::Register(std::string fullName) {
    TypeInfo& info = TypeOf<T>();
    info.name = fullName;
    auto dot = fullName.rfind('.');
    info.shortName = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
    Add(&info, typeid(T));
    return info;
}

template <typename T, typename Enable>
void FieldTraits<T, Enable>::Read(T& value, const Data& data, ReadContext& ctx) {
    if (data.IsNull()) return;
    if (!data.IsMap()) ctx.Fail(data, "expected a map of fields");
    TypeOf<T>().Read(&value, data, ctx);
}

template <typename T, typename Enable>
Data FieldTraits<T, Enable>::Write(const T& value, WriteContext& ctx) {
    Data out = Data::Map();
    TypeOf<T>().Write(&value, out, ctx);
    return out;
}

template <typename T, typename Enable>
void FieldTraits<T, Enable>::Copy(T& dst, const T& src, CopyContext& ctx) {
    TypeOf<T>().Copy(&dst, &src, ctx);
}
